// A new office's first payroll month on the rows a new installation ships: January 2027 of three
// employees living in three municipalities, paid on 10 February 2027 by the payroll clerk,
// through the payroll routines and the payment-order windows: the shipped wage kinds "Bruto
// plaća" (a monthly gross) and "Plaća" (hours at the work place's points), the contribution
// and tax groups, the municipalities' rates, the allowance coefficients, the public holidays;
// the JOPPD return and the SEPA files of contributions, tax and net pay for all three, each
// figure against the hand table below.
//
// Hand table (income tax act and contributions act as in force since 1 January 2025: personal
// allowance 600,00, the lower rate up to a base of 5.000,00 a month; pension I 15 %, pension II
// 5 %, health 16,5 % on the gross; the pension I base of a gross from 700,00 to 1.300,00 reduced
// by half of what it lacks to 1.300,00). January 2027 has 21 weekdays, of them 1 January (Friday)
// and 6 January (Wednesday) public holidays: 19 working days of 8 hours = 152 hours.
//
// |                          | Anić, Zagreb  | Babić, Samobor | Cvitan, Rijeka |
// |--------------------------|---------------|----------------|----------------|
// | wage kind                | Bruto plaća   | Bruto plaća    | Plaća, 152 h   |
// | gross                    |      2.000,00 |       1.000,00 |       7.500,00 |
// | pension I base           |      2.000,00 |         850,00 |       7.500,00 |
// |   (its reduction)        |          0,00 |         150,00 |           0,00 |
// | pension I 15 %           |        300,00 |         127,50 |       1.125,00 |
// | pension II 5 %           |        100,00 |          50,00 |         375,00 |
// | income                   |      1.600,00 |         822,50 |       6.000,00 |
// | allowance (one child 0,5)|        900,00 |         600,00 |         600,00 |
// | tax base                 |        700,00 |         222,50 |       5.400,00 |
// | rates                    | 23 % / 33 %   | 20 % / 30 % *  | 20 % / 25 %    |
// | tax                      |        161,00 |          44,50 |       1.100,00 |
// | payout (income - tax)    |      1.439,00 |         778,00 |       4.900,00 |
// | health 16,5 %            |        330,00 |         165,00 |       1.237,50 |
//
// * Samobor ships no rates of its own: the general rates apply and the run says so.
// Babić's reduction: (1.300,00 - 1.000,00) / 2 = 150,00. Cvitan's tax: 5.000,00 x 20 % = 1.000,00
// and 400,00 x 25 % = 100,00.
// Cvitan's gross: 7.500 points x qualification coefficient 1 x work coefficient 1 x point value
// 1 x 152 hours / 152 hours. Zagreb's rates are the shipped row of 2025, Rijeka's of 2026.
// Sums: pension I 1.552,50, pension II 525,00, health 1.732,50 (contributions 3.810,00); tax
// Zagreb 161,00, Samobor 44,50, Rijeka 1.100,00 (1.305,50); net pay 7.117,00. The JOPPD mark of
// 10 February 2027: year 27, day 041.
#include "framework/Guard.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"
#include "payroll/obracun/IzborDjelatnika.h"
#include "payroll/obrasci/tests/Joppd.h"
#include "testsupport/ShemaXML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>

using namespace joppdtest;
using namespace payroll::obrasci;
using payroll::nalozi::TfrmPlaceIspisNalozi;
using payroll::nalozi::VrstaNaloga;

namespace {

QString ValjanostNaloga(const QString& datoteka) {
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--schema"),
             qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/pain001-hr/scthr-pain.001.001.09.xsd",
             datoteka});
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

struct Zaposlenik {
    const char *prezime, *opcina, *sifraOpcine, *racun;
    bool dijete;
    int bodovi;
    const char* vrsta; // the shipped wage kind of his line
    const char *bruto, *mio1, *mio2, *zdravstveno, *dohodak, *odbitak, *osnovica, *porez, *isplata,
        *umanjenje;
};

const Zaposlenik kZaposlenici[] = {
    {"Anić", "Zagreb", "01333", "HR7823600003101234563", true, 2000, "Bruto plaća", "2000.00", "300.00",
     "100.00", "330.00", "1600.00", "900.00", "700.00", "161.00", "1439.00", "0.00"},
    {"Babić", "Samobor", "03808", "HR3523600003101234561", false, 1000, "Bruto plaća", "1000.00", "127.50",
     "50.00", "165.00", "822.50", "600.00", "222.50", "44.50", "778.00", "150.00"},
    {"Cvitan", "Rijeka", "03735", "HR0823600003101234562", false, 7500, "Plaća", "7500.00", "1125.00",
     "375.00", "1237.50", "6000.00", "600.00", "5400.00", "1100.00", "4900.00", "0.00"},
};

class PrviMjesecUreda : public JoppdTest {
public:
    void SetUp() override {
        JoppdTest::SetUp();
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.filingFolder = program.path() + "/XML/";
        env.userName = "place";
        env.connection = &referent();
    }

    // The payment-order window of the kind, as the ribbon opens it, on the run, executed today.
    std::unique_ptr<TfrmPlaceIspisNalozi> forma(VrstaNaloga v) {
        auto f = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), v);
        seam.clear();
        f->show();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << "opening the form: " << p.text.toStdString();
        for (int r = 0; r < f->grdObracun->rowCount(); ++r)
            if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
                f->grdObracun->selectRow(r);
        f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
        return f;
    }

    // The form's SEPA file asked for: its path (empty when refused, the reason in the seam).
    QString xml(TfrmPlaceIspisNalozi& f) {
        f.cbFormirajXmlDatoteku->setChecked(true);
        seam.clear();
        f.findChild<QPushButton*>("btnPrikazi")->click();
        return f.ZadnjaDatoteka;
    }

    // The orders as "payee account amount", sorted.
    static QStringList iznosi(const TfrmPlaceIspisNalozi& f) {
        QStringList r;
        for (const auto& n : f.Nalozi)
            r << n.xml.PrimateljRacun + " " + payroll::nalozi::IznosXML(n.xml.Iznos);
        r.sort();
        return r;
    }

    static QString procitaj(const QString& put) {
        QFile d(put);
        return d.open(QIODevice::ReadOnly) ? QString::fromUtf8(d.readAll()) : QString();
    }

    QTemporaryDir program;
    QString run;
};

} // namespace

TEST_F(PrviMjesecUreda, January2027OfThreeEmployeesGivesTheHandTableItsJoppdAndItsSepaFiles) {
    EXPECT_EQ(funkcije::RadniDaniMjeseca(2027, 1), 19);
    run = obracunMjeseca(2027, 1);
    EXPECT_EQ(mjesecnaSatnica, "152.00");

    QStringList djelatnici;
    ado::TADOConnection& c = referent();
    const QString zaba = skalar(c, "SELECT ID::text FROM Banke WHERE Oznaka = 'ZABA' LIMIT 1");
    int n = 40;
    for (const Zaposlenik& z : kZaposlenici) {
        // Entered as the clerk enters him: paid to his current account; a way of payment of his own
        // is for other income (the record's page "Drugi dohoci"), which a salaried employee's
        // record leaves empty: his JOPPD lines take the way of payment of the shipped wage kinds.
        // His address as the residence page keeps it (the net pay's order names the payee's).
        hrtest::NoviDjelatnik u;
        u.prezime = QString::fromUtf8(z.prezime);
        u.oib = oib(++n);
        u.radnaOrganizacijaID = entitet();
        u.opcina = QString::fromUtf8(z.opcina);
        u.adresa = QStringLiteral("Trg 1");
        u.brojBodova = z.bodovi;
        u.djeca = z.dijete ? 1 : 0;
        u.grupaDoprinosa = QStringLiteral("Radnik - I. i II. stup mirovinskog osiguranja");
        u.grupaPoreza = QStringLiteral("Porez na dohodak");
        u.polja = {{"StrucnaSpremaID", id("KadrovskaStrucneSpreme", "Oznaka = 'SSS'")},
                   {"PlaceBankaID", zaba},
                   {"PlaceBrojTekucegRacuna", QString::fromLatin1(z.racun)}};
        const QString d = hrtest::upisiDjelatnika(kadrovska(), u);
        ASSERT_FALSE(d.isEmpty());
        djelatnici << d;
    }
    // Cvitan's line in hours takes the qualification's coefficient, which the clerk writes where the
    // picker's warning sends him ("Stručne spreme"); the three are let in.
    upisiStrucnuSpremu("SSS");
    payroll::obracun::IzborDjelatnika izbor(referent());
    const QList<payroll::obracun::DjelatnikZaIzbor> lista = izbor.Djelatnici(run);
    ASSERT_EQ(lista.size(), 3) << izbor.Greska().toStdString();
    EXPECT_EQ(payroll::obracun::IzborDjelatnika::Provjeri(lista).greska, QString());

    for (int i = 0; i < 3; ++i) {
        const Zaposlenik& z = kZaposlenici[i];
        SCOPED_TRACE(z.prezime);
        const QString h = calc.DodajDjelatnika(run, djelatnici[i]);
        ASSERT_FALSE(h.isEmpty()) << calc.Greska().toStdString();
        const QString vrsta = id("PlacaVrsteZarada", "Naziv = '" + QString::fromUtf8(z.vrsta) + "'");
        ASSERT_FALSE(vrsta.isEmpty()) << "the shipped wage kind";
        if (QString::fromUtf8(z.vrsta) == QStringLiteral("Plaća")) {
            ASSERT_TRUE(calc.DodajStavkuIIzracunaj(run, h, vrsta, mjesecnaSatnica, {}))
                << calc.Greska().toStdString();
            EXPECT_EQ(calc.Upozorenja(), QStringList());
            continue;
        }
        // The monthly gross typed on the wage kind of hours is an amount taken for hours: the
        // calculation warns; the line goes and the gross is entered on "Bruto plaća" with the
        // month's hours.
        const QString sati = id("PlacaVrsteZarada", "Naziv = 'Plaća'");
        ASSERT_TRUE(calc.DodajStavkuIIzracunaj(run, h, sati, QString::fromLatin1(z.bruto), {}));
        EXPECT_EQ(
            calc.Upozorenja(),
            QStringList{"Djelatnik " + QString::fromUtf8(z.prezime) + ", Test: stavka \"Plaća\" ima " +
                        (i == 0 ? QStringLiteral("2.000,00") : QStringLiteral("1.000,00")) +
                        " sati, više od mjesečne satnice obračuna (152,00 sati). Provjerite broj sati. "
                        "Mjesečni bruto iznos plaće upisuje se u vrstu zarade koja se obračunava u bruto "
                        "iznosu (\"Bruto plaća\"), a ne kao sati."});
        const QString kriva = skalar(c, "SELECT ID::text FROM PlacaStavke WHERE ZaglavljeID = '" + h + "'");
        ASSERT_TRUE(calc.ObrisiStavkuIIzracunaj(run, h, kriva)) << calc.Greska().toStdString();
        ASSERT_TRUE(calc.DodajStavkuIIzracunaj(run, h, vrsta, QString::fromLatin1(z.bruto), {}))
            << calc.Greska().toStdString();
        const QString stavka = skalar(c, "SELECT ID::text FROM PlacaStavke WHERE ZaglavljeID = '" + h + "'");
        ASSERT_TRUE(calc.PromijeniPolje(run, h, stavka, "BrojSati", mjesecnaSatnica))
            << calc.Greska().toStdString();
        EXPECT_EQ(calc.Upozorenja(), QStringList());
    }
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    // Samobor took the general rates, and the run says which and for whom.
    const QList<payroll::obracun::OpceStope> opce = calc.OpceStopeObracuna(run);
    ASSERT_EQ(opce.size(), 1);
    EXPECT_EQ(opce[0].Napomena(), "za općinu Samobor nema stopa za 2027.: primijenjene su stope 20 % i 30 %");

    // The JOPPD return: a salary line of each with its municipality's code and the table's figures.
    ObrazacJOPPD j(referent(), entitet(), "Plaće");
    IzborJOPPD izborJ;
    izborJ.Obracuni = {run};
    izborJ.VrstaIzvjesca = kPrvoIzvjesce;
    ASSERT_TRUE(j.Obradi(izborJ)) << j.Poruka().toStdString();
    ASSERT_EQ(j.Linije().size(), 3u);
    for (const Zaposlenik& z : kZaposlenici) {
        SCOPED_TRACE(z.prezime);
        const LinijaB* l = nullptr;
        for (const LinijaB& x : j.Linije())
            if (x.p5 == QStringLiteral("Test ") + QString::fromUtf8(z.prezime))
                l = &x;
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->p2, QString::fromLatin1(z.sifraOpcine));
        EXPECT_EQ(l->p3, "01333");
        EXPECT_EQ(l->p61, "0001");
        EXPECT_EQ(l->p62, "0001");
        EXPECT_EQ(l->p8, "3");
        EXPECT_EQ(iznos(l->p10), "152.00");
        EXPECT_EQ(iznos(l->p11), z.bruto);
        EXPECT_EQ(iznos(l->p12), z.bruto);
        EXPECT_EQ(iznos(l->p121), z.mio1);
        EXPECT_EQ(iznos(l->p122), z.mio2);
        EXPECT_EQ(iznos(l->p123), z.zdravstveno);
        EXPECT_EQ(iznos(l->p129), z.umanjenje);
        EXPECT_EQ(iznos(l->p133), z.dohodak);
        EXPECT_EQ(iznos(l->p134), z.odbitak);
        EXPECT_EQ(iznos(l->p135), z.osnovica);
        EXPECT_EQ(iznos(l->p141), z.porez);
        EXPECT_EQ(l->p161, "1");
        EXPECT_EQ(iznos(l->p162), z.isplata);
    }
    const SumeStraneA& a = j.Sume();
    EXPECT_EQ(iznos(a.V1), "1305.50");
    EXPECT_EQ(iznos(a.VI1[0]), "1552.50");
    EXPECT_EQ(iznos(a.VI2[0]), "525.00");
    EXPECT_EQ(iznos(a.VI3[0]), "1732.50");
    const QString joppd = mapa.filePath("ObrazacJOPPD.xml");
    QString poruka;
    ASSERT_TRUE(j.ZapisiXml(joppd, true, &poruka)) << poruka.toStdString();
    EXPECT_EQ(testsupport::greskeSheme(joppd, shema()), QString());

    // The SEPA files. Before the entity has an account of its own the clerk is told where it is
    // typed and who may type it; no file is written.
    {
        auto f = forma(VrstaNaloga::Doprinosi);
        EXPECT_TRUE(xml(*f).isEmpty());
        EXPECT_TRUE(seam.lastText().contains("- Niste odabrali račun."));
        EXPECT_TRUE(seam.lastText().endsWith(
            "\n  (račun platitelja s BIC-om banke upisuje korisnik s pravom \"Ažuriranje poslovnih "
            "subjekata\" "
            "u Program > Matični podaci > Poslovni subjekti, stranica \"IBAN računi\")"))
            << seam.lastText().toStdString();
    }
    // The administrator types the entity's post office and its account at Zagrebačka banka.
    {
        std::unique_ptr<masterdata::TfrmRadneOrganizacije> s = masterdatatest::otvoriSubjekt(entitet());
        ASSERT_TRUE(s);
        ASSERT_TRUE(masterdatatest::upisiPolja(*s, {{"PostaID", id("Poste", "Broj = '10000'")}}))
            << seam.lastText().toStdString();
        framework::Guard([&] {
            s->qRacuni->Append();
            s->qRacuni->FieldByName("Broj").SetAsString("HR1723600001101234565");
            s->qRacuni->FieldByName("SWIFT").SetAsString("ZABAHR2X");
            s->qRacuni->Post();
        });
        ASSERT_EQ(s->qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    struct Datoteka {
        VrstaNaloga vrsta;
        QStringList nalozi;
        const char *zbroj, *poziv;
    };
    const Datoteka datoteke[] = {
        {VrstaNaloga::Doprinosi,
         {"HR1210010051863000160 1552.50", "HR6510010051550100001 1732.50", "HR7610010051700036001 525.00"},
         "<NbOfTxs>3</NbOfTxs>\r\n   <CtrlSum>3810.00</CtrlSum>",
         "<Ref>HR688168-69435151530-27041</Ref>"},
        {VrstaNaloga::Porezi,
         {"HR1110010051713312009 161.00", "HR7510010051738012004 44.50", "HR8310010051737312005 1100.00"},
         "<NbOfTxs>3</NbOfTxs>\r\n   <CtrlSum>1305.50</CtrlSum>",
         "<Ref>HR681406-69435151530-27041</Ref>"},
        {VrstaNaloga::NetoPlaca,
         {"HR0823600003101234562 4900.00", "HR3523600003101234561 778.00", "HR7823600003101234563 1439.00"},
         "<NbOfTxs>3</NbOfTxs>\r\n   <CtrlSum>7117.00</CtrlSum>",
         "<Cd>SALA</Cd>"},
    };
    for (const Datoteka& d : datoteke) {
        SCOPED_TRACE(d.zbroj);
        auto f = forma(d.vrsta);
        const int i = f->leRacunPlatitelja->findText("HR1723600001101234565");
        ASSERT_GE(i, 0);
        f->leRacunPlatitelja->setCurrentIndex(i);
        const QString put = xml(*f);
        ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(iznosi(*f), d.nalozi);
        EXPECT_EQ(ValjanostNaloga(put), QString());
        const QString t = procitaj(put);
        EXPECT_TRUE(t.contains(QString::fromLatin1(d.zbroj))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromLatin1(d.poziv))) << t.toStdString();
        EXPECT_TRUE(t.contains("<IBAN>HR1723600001101234565</IBAN>"));
    }
}

// A database whose initial data came without "Bruto plaća" gets it from its schema update, with
// the unit, flags, marks and payment kinds a new database ships; run again it adds none.
TEST_F(PrviMjesecUreda, AnOlderDatabaseGetsTheWageKindOfAMonthlyGrossFromItsSchemaUpdate) {
    ado::TADOConnection& v = testsupport::connOwner();
    const auto stanje = [&v](const char* naziv) {
        return v
            .ExecuteScalar(
                QStringLiteral(
                    "SELECT string_agg(concat_ws('|', D.Naziv, J.Naziv, V.ObracunDoprinosa, V.ObracunPoreza, "
                    "V.UlaziUMirovinskiObrazac, V.KoeficijentVrsteZarada::float8, V.RedovanRad, "
                    "V.UlaziUSatnicu, "
                    "V.UlaziUProsjek, V.ObracunRadnogStaza, S.Oznaka, P.Oznaka, M.Oznaka, N.Oznaka, "
                    "I.Oznaka), "
                    "';') FROM PlacaVrsteZarada V JOIN PlacaVrsteDohotka D ON D.ID = V.VrstaDohotkaID JOIN "
                    "PlacaJMZarada J ON J.ID = V.JMZaradaID LEFT JOIN PlacaStjecateljiPrimitaka S ON S.ID = "
                    "V.StjecateljPrimitakaID LEFT JOIN PlacaPrimici_ObvezeDoprinosa P ON P.ID = "
                    "V.Primitak_ObvezaDoprinosaID LEFT JOIN PlacaOznakeMjesecaUOsiguranju M ON M.ID = "
                    "V.OznakaMjesecaUOSiguranjuID LEFT JOIN NaloziVrsteOsobnihPrimanja N ON N.ID = "
                    "V.NaloziVrstaOsobnogPrimanjaID LEFT JOIN PlacaNaciniIsplate I ON I.ID = "
                    "V.NacinIsplateID "
                    "WHERE V.Naziv = '%1'")
                    .arg(QString::fromUtf8(naziv)))
            .toString();
    };
    const QString novaBaza = stanje("Bruto plaća");
    ASSERT_EQ(novaBaza, "Plaća|Iznos bruto|1|1|1|1|1|1|1|1|0001|0001|3|100|1");
    // The shipped row put aside (lines of other tests may name it), as if it had never come.
    v.Execute("UPDATE PlacaVrsteZarada SET Naziv = 'Bruto plaća (prije)' WHERE Naziv = 'Bruto plaća'");
    const auto vrati = qScopeGuard([&v] {
        v.Execute("DELETE FROM PlacaVrsteZarada WHERE Naziv = 'Bruto plaća'");
        v.Execute("UPDATE PlacaVrsteZarada SET Naziv = 'Bruto plaća' WHERE Naziv = 'Bruto plaća (prije)'");
    });
    QFile skripta(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/schema/6740_bruto_placa.sql");
    ASSERT_TRUE(skripta.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(skripta.readAll());
    v.Execute(sql);
    EXPECT_EQ(stanje("Bruto plaća"), novaBaza);
    v.Execute(sql);
    EXPECT_EQ(v.ExecuteScalar("SELECT count(*) FROM PlacaVrsteZarada WHERE Naziv = 'Bruto plaća'").toInt(),
              1);
}

// The shipped wage kinds of salaries are paid to the current account (the JOPPD's 16.1 "1"), also
// "Plaća" in hours; a database whose kinds came without it gets it from its schema update, where a
// shipped kind has none: a way of payment the company chose and a kind of its own stay as they
// are; run again it changes nothing.
TEST_F(PrviMjesecUreda, TheShippedSalaryWageKindsArePaidToTheCurrentAccountAlsoInAnOlderDatabase) {
    ado::TADOConnection& v = testsupport::connOwner();
    const QString placa = id("PlacaVrsteDohotka", "Naziv = 'Plaća'");
    const auto nacini = [&v, &placa] {
        return v
            .ExecuteScalar(
                "SELECT string_agg(V.Naziv || ' ' || coalesce(N.Oznaka, '-'), ', ' ORDER BY V.Naziv) "
                "FROM PlacaVrsteZarada V LEFT JOIN PlacaNaciniIsplate N ON N.ID = V.NacinIsplateID "
                "WHERE V.VrstaDohotkaID = '" +
                placa +
                "' AND V.Naziv IN ('Plaća', 'Bruto plaća', 'Rad noću', 'Rad nedjeljom', "
                "'Naknada za bolovanje na teret HZZO-a', 'Vlastita bez načina isplate')")
            .toString();
    };
    ASSERT_EQ(nacini(), "Bruto plaća 1, Naknada za bolovanje na teret HZZO-a 1, Plaća 1, Rad nedjeljom 1, "
                        "Rad noću 1");
    // As an older database holds them: two shipped kinds without a way of payment, one whose way
    // the company set to cash, and a kind of its own without one.
    const auto vrati = qScopeGuard([&v] {
        v.Execute("DELETE FROM PlacaVrsteZarada WHERE Naziv = 'Vlastita bez načina isplate'");
        v.Execute(
            "UPDATE PlacaVrsteZarada SET NacinIsplateID = (SELECT ID FROM PlacaNaciniIsplate WHERE Oznaka "
            "= '1') WHERE Naziv IN ('Plaća', 'Rad noću', 'Rad nedjeljom')");
    });
    v.Execute("UPDATE PlacaVrsteZarada SET NacinIsplateID = NULL WHERE Naziv IN ('Plaća', 'Rad noću')");
    v.Execute(
        "UPDATE PlacaVrsteZarada SET NacinIsplateID = (SELECT ID FROM PlacaNaciniIsplate WHERE Oznaka = "
        "'4') WHERE Naziv = 'Rad nedjeljom'");
    v.Execute("INSERT INTO PlacaVrsteZarada (Naziv, VrstaDohotkaID, JMZaradaID) SELECT 'Vlastita bez načina "
              "isplate', '" +
              placa + "', ID FROM PlacaJMZarada WHERE Naziv = 'Sat'");
    QFile skripta(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/schema/6741_nacin_isplate_vrsta_zarada.sql");
    ASSERT_TRUE(skripta.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(skripta.readAll());
    for (int i = 0; i < 2; ++i) {
        v.Execute(sql);
        EXPECT_EQ(nacini(),
                  "Bruto plaća 1, Naknada za bolovanje na teret HZZO-a 1, Plaća 1, Rad nedjeljom 4, "
                  "Rad noću 1, Vlastita bez načina isplate -")
            << i;
    }
}
