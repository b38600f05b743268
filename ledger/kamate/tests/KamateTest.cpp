// Interest on late payment: the statutory rate tables as the initial data ship them (the ECB
// main refinancing rate of the last day of the previous half-year + 8 or + 3 points), the
// interest of a partner's invoices over a rate change against a hand-worked table (days, rate,
// amount), and the calculation entered and printed by a program user through its form.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/kamate/Modul.h"
#include "ledger/kamate/ObracunKamata.h"
#include "ledger/kamate/TfrmKamateKnjizenje.h"
#include "ledger/kamate/TfrmKamatePostavke.h"
#include "ledger/tests/PravaModulaKorisnika.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using ledger::kamate::IzracunajKamatu;
using ledger::kamate::StopaKamate;

namespace {

const char* const kPoduzetnici = "Zatezna kamata - poduzetnici i javno pravo";
const char* const kOstali = "Zatezna kamata - ostali odnosi";

rtl::Currency iznos(const char* t) {
    return *rtl::Currency::parse(t);
}

// The hooks as the suite's set-up leaves them, however a test that set its own ends.
struct VratiKuke {
    ~VratiKuke() {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &db();
    }
};

// The clerk's periods of 2023, for dating and for listing the calculations, typed into his
// settings window "Kamate - Postavke" (whose first opening makes his row) and confirmed.
void postavkeKamata(ado::TADOConnection& veza) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    ledger::kamate::TfrmKamatePostavke f(nullptr, veza);
    f.RunCreate();
    f.show();
    ASSERT_TRUE(testsupport::upisiUPostavke(f, {{"KnjizenjeOdDatuma", QDate(2023, 1, 1)},
                                                {"KnjizenjeDoDatuma", QDate(2023, 12, 31)},
                                                {"PrikazOdDatuma", QDate(2023, 1, 1)},
                                                {"PrikazDoDatuma", QDate(2023, 12, 31)}}));
    f.btnPotvrdi->click();
    EXPECT_EQ(testsupport::porukeProzora(seam), "");
}

// A program user made by KreirajKorisnika, connected, an interest clerk who calculates in 2023
// (his interest settings' posting and display periods, typed into his settings window).
void korisnikKamata(ado::TADOConnection& korisnik, const QString& ime) {
    testsupport::kreirajKorisnikaPrograma(ime, "Tajna-85");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Tajna-85";
    korisnik.Open(p);
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Kamate"), QString::fromLatin1(pravo));
    postavkeKamata(korisnik);
}

// A row only the administrator writes (a business entity, a partner of the registers), its ID.
QString upravin(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID").toString();
}

// The interest clerk's job for the suite's own user: the calculations of the module "Kamate".
void referentKamata() {
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModula(QStringLiteral("Kamate"), QString::fromLatin1(pravo));
}

// The calculation form opened and "Dodaj" pressed, as the user starts a calculation; false when
// the form's data did not open.
bool noviObracun(ledger::kamate::TfrmKamateKnjizenje& f) {
    f.RunCreate();
    f.show();
    if (!f.qMain->Active())
        return false;
    f.dbnCommand->Button(framework::nbInsert)->click();
    return true;
}

class Kamate : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The program's initial data, as a new database gets it from the administrator's first run
        // (the rates are the administration's).
        ASSERT_TRUE(shell::UcitajDatotekuKonstanti(qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                   "/shell/constantvalues.ini"));
        for (const char* t :
             {"KamateMetode", "KamateTipoviStopa", "KamateStopeZaglavlja", "KamateStopeStavke"})
            shell::UveziTablicuIzIni(testsupport::vlasnikVeze(db()), t,
                                     shell::ProcitajTekstIzIni(t, 0, false), false);
        poduzetnici =
            tekst(QString("SELECT ID FROM KamateStopeZaglavlja WHERE Naziv = '") + kPoduzetnici + "'");
    }
    std::vector<StopaKamate> stope() { return ledger::kamate::UcitajStopeKamata(db(), poduzetnici); }
    static inline QString poduzetnici;
};

} // namespace

TEST_F(Kamate, StatutoryRatesAreShippedHalfYearByHalfYear) {
    // ECB main refinancing rate on the last day of the previous half-year: 2,50 (31.12.2022),
    // 4,00 (30.6.2023), 4,50 (31.12.2023), 4,25 (30.6.2024), 3,15 (31.12.2024), 2,15 (30.6.2025),
    // 2,15 (31.12.2025).
    const char* const ocekivano[][3] = {
        {"2023-01-01", "10.500000", "5.500000"}, {"2023-07-01", "12.000000", "7.000000"},
        {"2024-01-01", "12.500000", "7.500000"}, {"2024-07-01", "12.250000", "7.250000"},
        {"2025-01-01", "11.150000", "6.150000"}, {"2025-07-01", "10.150000", "5.150000"},
        {"2026-01-01", "10.150000", "5.150000"},
    };
    for (const auto& r : ocekivano)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(
                tekst(
                    QString("SELECT s.Stopa || '|' || m.Naziv || '|' || (s.Napomena LIKE '%Zakona o obveznim "
                            "odnosima%') FROM KamateStopeStavke s JOIN KamateStopeZaglavlja z ON z.ID = "
                            "s.ZaglavljeID JOIN KamateMetode m ON m.ID = s.MetodaID WHERE z.Naziv = '") +
                    (i == 0 ? kPoduzetnici : kOstali) + "' AND s.OdDatuma = '" + r[0] + "'"),
                QString(r[1 + i]) + "|Proporcionalna|true")
                << r[0] << " " << i;
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM KamateStopeStavke"), "14");
}

TEST_F(Kamate, InterestOverARateChangeMatchesTheHandWorkedTable) {
    // Hand-worked (decimal arithmetic, 365-day year): every day after the due date up to and
    // including the end date at the rate in force that day.
    const struct {
        const char* iznos;
        QDate od, do_;
        QStringList razdoblja; // first day, last day, days, rate, interest
        const char* kamata;
    } slucajevi[] = {
        // 1000 x 10,5 % x 15 / 365 = 4,3151; 1000 x 12 % x 20 / 365 = 6,5753; together 10,8904
        {"1000",
         QDate(2023, 6, 15),
         QDate(2023, 7, 20),
         {"16.06.2023-30.06.2023 15 10.500000 4,32", "01.07.2023-20.07.2023 20 12.000000 6,58"},
         "10,89"},
        // 600 x 12 % x 42 / 365 = 8,2849
        {"600", QDate(2023, 7, 20), QDate(2023, 8, 31), {"21.07.2023-31.08.2023 42 12.000000 8,28"}, "8,28"},
        // Days before the table's first rate earn nothing: 1000 x 10,5 % x 10 / 365 = 2,8767
        {"1000", QDate(2022, 12, 1), QDate(2023, 1, 10), {"01.01.2023-10.01.2023 10 10.500000 2,88"}, "2,88"},
        {"1000", QDate(2022, 12, 1), QDate(2022, 12, 31), {}, "0,00"},
        // A payment on or before the due date ends no interval.
        {"1000", QDate(2023, 6, 15), QDate(2023, 6, 15), {}, "0,00"},
        {"1000", QDate(2023, 6, 15), QDate(2023, 6, 1), {}, "0,00"},
    };
    const std::vector<StopaKamate> s = stope();
    for (const auto& c : slucajevi) {
        const auto k = IzracunajKamatu(s, iznos(c.iznos), c.od, c.do_);
        QStringList r;
        for (const auto& d : k.razdoblja)
            r << d.od.toString("dd.MM.yyyy") + "-" + d.do_.toString("dd.MM.yyyy") + " " +
                     QString::number(d.dana) + " " + d.stopa + " " + shell::FormatirajIznos(d.kamata, 2);
        EXPECT_EQ(r, c.razdoblja) << c.od.toString().toStdString();
        EXPECT_EQ(shell::FormatirajIznos(k.kamata, 2), c.kamata) << c.od.toString().toStdString();
    }
    // Compound interest: 1000 x (1,12 ^ (31 / 365) - 1) = 9,6716; a whole year at 12 % = 120,00.
    const std::vector<StopaKamate> slozena = {{QDate(2023, 1, 1), "12.000000", "Eksponencijalna"}};
    EXPECT_EQ(shell::FormatirajIznos(
                  IzracunajKamatu(slozena, iznos("1000"), QDate(2023, 3, 1), QDate(2023, 4, 1)).kamata, 2),
              "9,67");
    EXPECT_EQ(shell::FormatirajIznos(
                  IzracunajKamatu(slozena, iznos("1000"), QDate(2023, 1, 1), QDate(2024, 1, 1)).kamata, 2),
              "120,00");
}

TEST_F(Kamate, PaymentAfterTheEndDateEarnsNoInterestBeyondIt) {
    // Hand-worked, invoice of 1000 due 15.6.2023, calculation to 31.8.2023:
    // 16.6.-30.6. 15 days at 10,5 % = 4,3151; 1.7.-31.8. 62 days at 12 % = 20,3836; 24,6987.
    // With 400 paid on 20.7.: 4,3151 + 6,5753 (20 days) + 600 x 12 % x 42 / 365 = 8,2849; 19,1753.
    // The open amount is the invoice's less every payment entered, a later one included.
    const struct {
        QList<ledger::kamate::UplataKamate> uplate;
        const char *kamata, *otvoreno;
    } slucajevi[] = {
        {{{QDate(2023, 9, 30), iznos("600")}}, "24,70", "400,00"},
        {{{QDate(2023, 7, 20), iznos("400")}, {QDate(2023, 9, 15), iznos("600")}}, "19,18", "0,00"},
        {{{QDate(2023, 8, 31), iznos("1000")}}, "24,70", "0,00"},
    };
    for (const auto& c : slucajevi) {
        const auto r = ledger::kamate::ObracunajRacun(stope(), QDate(2023, 5, 16), QDate(2023, 6, 15), "R",
                                                      iznos("1000"), c.uplate, QDate(2023, 8, 31));
        EXPECT_EQ(shell::FormatirajIznos(r.kamata, 2), c.kamata);
        EXPECT_EQ(shell::FormatirajIznos(r.otvoreno, 2), QString::fromLatin1(c.otvoreno));
        ASSERT_FALSE(r.razdoblja.isEmpty());
        EXPECT_EQ(r.razdoblja.last().do_, QDate(2023, 8, 31));
    }
}

TEST_F(Kamate, CalculationEnteredAndPrintedByAProgramUser) {
    const QString ime = "kamate_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection korisnik;
    korisnikKamata(korisnik, ime);
    // The euro and its period from 2023 on, as the initial data ship them.
    ASSERT_EQ(tekst("SELECT count(*) FROM ValuteTecajevi t JOIN Valute v ON v.ID = t.ValutaID WHERE "
                    "v.TroslovnaOznaka = 'EUR' AND t.OdDatuma = '2023-01-01'"),
              "1")
        << "the initial data hold no euro period from 1 January 2023";
    const QString ro = upravin("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test vjerovnik')");
    const QString partner = upravin("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test dužnik d.o.o.')");

    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    framework::shellHooks().connMain = &korisnik;
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    QTemporaryDir program;
    QDir(program.path()).mkdir("izvjestaji");
    std::vector<std::unique_ptr<QWidget>> prozori;
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program.path() + "/";
    env.userName = ime;
    env.connection = &korisnik;
    env.currentEntityId = [ro] { return ro; };
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };
    const VratiKuke vrati;
    {
        ledger::kamate::TfrmKamateKnjizenje f(nullptr, "Kamate");
        ASSERT_TRUE(noviObracun(f)) << seam.lastText().toStdString();
        ado::TADOQuery& z = *f.qMain;
        // The date of 2023 gives the year's period and the year's next number.
        z.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
        EXPECT_EQ(z.FieldByName("OdDatuma").AsDateTime().date(), QDate(2023, 1, 1));
        EXPECT_EQ(z.FieldByName("DoDatuma").AsDateTime().date(), QDate(2023, 12, 31));
        EXPECT_EQ(z.FieldByName("Broj").AsInteger(), 1);
        z.FieldByName("DoDatuma").SetAsDateTime(QDateTime(QDate(2023, 8, 31), QTime(0, 0)));
        z.FieldByName("PoslovniPartnerID").SetAsString(partner);
        z.FieldByName("StopaID").SetAsString(poduzetnici);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(z.State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(z.FieldByName("PoslovniPartnerNaziv").AsString(), "Test dužnik d.o.o.");

        // An invoice due outside the calculation's period stays in editing.
        f.qRacuni->Append();
        f.qRacuni->FieldByName("Valuta").SetAsDateTime(QDateTime(QDate(2022, 12, 1), QTime(0, 0)));
        f.qRacuni->FieldByName("Iznos").SetAsCurrency(iznos("10"));
        seam.clear();
        f.dbnRacuni->Button(framework::nbPost)->click();
        EXPECT_EQ(seam.lastText(), "Datum valute je izvan perioda obračuna.");
        f.qRacuni->Cancel();

        auto racun = [&](const QDate& datum, const QDate& valuta, const char* opis, const char* i) {
            f.qRacuni->Append();
            f.qRacuni->FieldByName("Datum").SetAsDateTime(QDateTime(datum, QTime(0, 0)));
            f.qRacuni->FieldByName("Valuta").SetAsDateTime(QDateTime(valuta, QTime(0, 0)));
            f.qRacuni->FieldByName("Opis").SetAsString(opis);
            f.qRacuni->FieldByName("Iznos").SetAsCurrency(iznos(i));
            f.dbnRacuni->Button(framework::nbPost)->click();
        };
        racun(QDate(2023, 5, 16), QDate(2023, 6, 15), "Račun 1/2023", "1000");
        f.qUplate->Append();
        f.qUplate->FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2023, 7, 20), QTime(0, 0)));
        f.qUplate->FieldByName("Iznos").SetAsCurrency(iznos("400"));
        f.dbnUplate->Button(framework::nbPost)->click();
        racun(QDate(2023, 7, 1), QDate(2023, 8, 1), "Račun 2/2023", "250");
        EXPECT_EQ(tekst("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM KamateRacuni r JOIN "
                        "KamateZaglavlja z ON z.ID = r.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                        lit(ro)),
                  "1,2");

        f.btnPregled->click();
        ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
        // Nothing along the way went wrong (the refusal above is the only message).
        for (const auto& m : seam.shown())
            EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
    }
    QFile file(env.reportFile(false));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(file.readAll());
    QStringList redovi;
    const QRegularExpression red(
        "<tr><td>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td><td align=\"right\">([^<]*)</td>"
        "<td align=\"right\">([^<]*)</td><td align=\"right\">([^<]*)</td><td "
        "align=\"right\">([^<]*)</td></tr>");
    for (auto it = red.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QStringList c;
        for (int i = 1; i <= 7; ++i)
            c << m.captured(i);
        redovi << c.join('|');
    }
    // Invoice 1: 4,32 + 6,58 (to the payment) and 8,28 on the rest; invoice 2: 250 x 12 % x 30 / 365 =
    // 2,4658.
    EXPECT_EQ(redovi, (QStringList{"16.05.2023|15.06.2023|Račun 1/2023|1.000,00|600,00|19,18|619,18",
                                   "01.07.2023|01.08.2023|Račun 2/2023|250,00|250,00|2,47|252,47"}));
    EXPECT_TRUE(html.contains(
        "<td colspan=\"3\">Ukupno:</td><td align=\"right\">1.250,00</td><td "
        "align=\"right\">850,00</td><td align=\"right\">21,65</td><td align=\"right\">871,65</td>"));

    // Invoice 2 due before the table's first rate: those days earn nothing and the user is told.
    korisnik.Execute("UPDATE KamateZaglavlja SET OdDatuma = '2022-12-01' WHERE RadnaOrganizacijaID = " +
                     lit(ro));
    korisnik.Execute("UPDATE KamateRacuni SET Valuta = '2022-12-20' WHERE Opis = 'Račun 2/2023'");
    ledger::kamate::TfrmKamateKnjizenje f(nullptr, "Kamate");
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active() && !f.qMain->IsEmpty()) << seam.lastText().toStdString();
    seam.clear();
    f.btnPregled->click();
    EXPECT_EQ(seam.lastText(),
              "Za razdoblje prije 01.01.2023 nema kamatne stope u tablici; kamata za te dane "
              "nije obračunata.");
}

// Payments that pass an invoice's amount leave it open below zero, and that credit earns
// interest back from the payment on, as a credit note does from its due date: the row nets it.
// Hand-worked (365-day year), each invoice of 1000,00 due 15.6.2023, the calculation to 31.8.2023:
// 16.6.-30.6. 15 days at 10,5 % = 4,3151; 1.7.-20.7. 20 days at 12 % = 6,5753; 10,8904.
//  - 1200,00 paid on 20.7.: - 200 x 12 % x 42 / 365 (21.7.-31.8.) = - 2,7616, 8,1288; open -200,00.
//  - 600,00 paid on 20.7. and 600,00 on 10.8.: + 400 x 12 % x 21 / 365 (21.7.-10.8.) = 2,7616 and
//    - 200 x 12 % x 21 / 365 (11.8.-31.8.) = - 1,3808, 12,2712; open -200,00.
//  - 1000,00 paid on 20.7. and 150,00 more on 25.7.: - 150 x 12 % x 37 / 365 (26.7.-31.8.) =
//    - 1,8247, 9,0658; open -150,00.
//  - a credit note of -200,00 due 20.7.: - 2,7616, as the first invoice's overpaid part.
TEST_F(Kamate, AnOverpaidInvoiceNetsTheInterestOfItsOverpaidPart) {
    referentKamata();
    const QString ro = upravin("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Preplata d.o.o.')");
    const QString zaglavlje =
        novi("INSERT INTO KamateZaglavlja (RadnaOrganizacijaID, Datum, Broj, StopaID, "
             "OdDatuma, DoDatuma) VALUES (" +
             lit(ro) + ", '2023-09-01', 1, " + lit(poduzetnici) + ", '2023-01-01', '2023-08-31')");
    const struct {
        const char *opis, *iznos, *valuta;
        QList<QPair<const char*, const char*>> uplate; // date, amount
        const char *kamata, *otvoreno;
    } slucajevi[] = {
        {"Jedna preplata", "1000", "2023-06-15", {{"2023-07-20", "1200"}}, "8,13", "-200,00"},
        {"Druga uplata preplaćuje",
         "1000",
         "2023-06-15",
         {{"2023-07-20", "600"}, {"2023-08-10", "600"}},
         "12,27",
         "-200,00"},
        {"Preplata nakon plaćanja",
         "1000",
         "2023-06-15",
         {{"2023-07-20", "1000"}, {"2023-07-25", "150"}},
         "9,07",
         "-150,00"},
        {"Odobrenje", "-200", "2023-07-20", {}, "-2,76", "-200,00"},
    };
    int rb = 0;
    for (const auto& c : slucajevi) {
        const QString racun = novi("INSERT INTO KamateRacuni (ZaglavljeID, RedniBroj, Datum, Valuta, Opis, "
                                   "Iznos) VALUES (" +
                                   lit(zaglavlje) + ", " + QString::number(++rb) + ", '2023-05-16', '" +
                                   c.valuta + "', '" + c.opis + "', " + c.iznos + ")");
        int u = 0;
        for (const auto& [datum, i] : c.uplate)
            novi("INSERT INTO KamateUplate (RacunID, RedniBroj, Datum, Iznos) VALUES (" + lit(racun) + ", " +
                 QString::number(++u) + ", '" + datum + "', " + i + ")");
    }
    const QList<ledger::kamate::RedakObracuna> r = ledger::kamate::ObracunajKamate(db(), zaglavlje);
    ASSERT_EQ(r.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i].opis, slucajevi[i].opis);
        EXPECT_EQ(shell::FormatirajIznos(r[i].kamata, 2), QString(slucajevi[i].kamata)) << slucajevi[i].opis;
        EXPECT_EQ(shell::FormatirajIznos(r[i].otvoreno, 2), QString(slucajevi[i].otvoreno))
            << slucajevi[i].opis;
    }
}

// Invoices over year ends, the leap year 2024 and two rate periods, worked by hand (every day
// after the due date up to and including the end date; 365 days a year, 2024's 366 days
// included, since no length of year enters the interest):
//  - 2000,00 due 20.12.2023, 800,00 paid on 10.2.2024, to 15.7.2024: 2000 x 12 % x 11 / 365
//    (21.-31.12.) = 7,2329; 2000 x 12,5 % x 41 / 365 (1.1.-10.2.) = 28,0822; 1200 x 12,5 % x 141 /
//    365 (11.2.-30.6.) = 57,9452; 1200 x 12,25 % x 15 / 365 (1.-15.7.) = 6,0411; 99,3014.
//  - 1000,00 due 31.12.2023 to 31.12.2024: 182 days at 12,5 % = 62,3288 and 184 days at 12,25 %
//    = 61,7534; 124,0822.
//  - 500,00 due 1.3.2024 paid in full that day: nothing; paid the next day: 500 x 12,5 % / 365 =
//    0,1712.
//  - compound, 1000,00 due 31.5.2024 to 31.7.2024 at 12 % from 1.1.2024 and 10 % from 1.7.2024:
//    1000 x (1,12 ^ (30 / 365) - 1) = 9,3582 and 1000 x (1,10 ^ (31 / 365) - 1) = 8,1277; 17,4859.
TEST_F(Kamate, InvoicesOverYearEndsAndTheLeapYearMatchTheHandWorkedTable) {
    const std::vector<StopaKamate> slozena = {{QDate(2024, 1, 1), "12.000000", "Eksponencijalna"},
                                              {QDate(2024, 7, 1), "10.000000", "Eksponencijalna"}};
    const struct {
        std::vector<StopaKamate> stope;
        const char* iznos;
        QDate valuta, doDatuma;
        QList<ledger::kamate::UplataKamate> uplate;
        const char *kamata, *otvoreno;
    } slucajevi[] = {
        {stope(),
         "2000",
         QDate(2023, 12, 20),
         QDate(2024, 7, 15),
         {{QDate(2024, 2, 10), iznos("800")}},
         "99,30",
         "1.200,00"},
        {stope(), "1000", QDate(2023, 12, 31), QDate(2024, 12, 31), {}, "124,08", "1.000,00"},
        {stope(),
         "500",
         QDate(2024, 3, 1),
         QDate(2024, 12, 31),
         {{QDate(2024, 3, 1), iznos("500")}},
         "0,00",
         "0,00"},
        {stope(),
         "500",
         QDate(2024, 3, 1),
         QDate(2024, 12, 31),
         {{QDate(2024, 3, 2), iznos("500")}},
         "0,17",
         "0,00"},
        {slozena, "1000", QDate(2024, 5, 31), QDate(2024, 7, 31), {}, "17,49", "1.000,00"},
    };
    for (const auto& c : slucajevi) {
        const auto r = ledger::kamate::ObracunajRacun(c.stope, c.valuta.addDays(-30), c.valuta, "R",
                                                      iznos(c.iznos), c.uplate, c.doDatuma);
        const std::string kako = c.iznos + (" " + c.valuta.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(shell::FormatirajIznos(r.kamata, 2), QString(c.kamata)) << kako;
        EXPECT_EQ(shell::FormatirajIznos(r.otvoreno, 2), QString(c.otvoreno)) << kako;
    }
}

// A payment typed without its date would be taken as paid before the invoice fell due and take
// the invoice's interest with it: the form refuses to save it and says why. With its date (400,00
// on 20.7.2023 against 1000,00 due 15.6.2023, to 31.8.2023) it earns 4,3151 + 6,5753 + 600 x 12 %
// x 42 / 365 = 8,2849, 19,1753 (worked by hand).
TEST_F(Kamate, APaymentWithoutItsDateIsRefusedByTheForm) {
    referentKamata();
    postavkeKamata(db());
    const QString ro = upravin("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Uplate bez datuma d.o.o.')");
    const QString partner = upravin("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dužnik uplate d.o.o.')");
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    framework::shellHooks().connMain = &db();
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    const VratiKuke vrati;
    ledger::kamate::TfrmKamateKnjizenje f(nullptr, "Kamate");
    ASSERT_TRUE(noviObracun(f)) << seam.lastText().toStdString();
    ado::TADOQuery& z = *f.qMain;
    z.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
    z.FieldByName("DoDatuma").SetAsDateTime(QDateTime(QDate(2023, 8, 31), QTime(0, 0)));
    z.FieldByName("PoslovniPartnerID").SetAsString(partner);
    z.FieldByName("StopaID").SetAsString(poduzetnici);
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(z.State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString zaglavlje = z.FieldByName("ID").AsString();
    f.qRacuni->Append();
    f.qRacuni->FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2023, 5, 16), QTime(0, 0)));
    f.qRacuni->FieldByName("Valuta").SetAsDateTime(QDateTime(QDate(2023, 6, 15), QTime(0, 0)));
    f.qRacuni->FieldByName("Iznos").SetAsCurrency(iznos("1000"));
    f.dbnRacuni->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();

    f.qUplate->Append();
    f.qUplate->FieldByName("Iznos").SetAsCurrency(iznos("400"));
    seam.clear();
    f.dbnUplate->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), "Niste upisali datum uplate.");
    EXPECT_EQ(f.qUplate->State(), ado::dsInsert);
    EXPECT_EQ(tekst("SELECT count(*) FROM KamateUplate u JOIN KamateRacuni r ON r.ID = u.RacunID WHERE "
                    "r.ZaglavljeID = " +
                    lit(zaglavlje)),
              "0");
    f.qUplate->FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2023, 7, 20), QTime(0, 0)));
    f.dbnUplate->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qUplate->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QList<ledger::kamate::RedakObracuna> r = ledger::kamate::ObracunajKamate(db(), zaglavlje);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(shell::FormatirajIznos(r[0].kamata, 2), QString("19,18"));
    EXPECT_EQ(shell::FormatirajIznos(r[0].otvoreno, 2), QString("600,00"));
}

// The statutory rates, their types and methods are the administration's important data: an
// interest clerk with every right of the module, whose access right opens the rates' register,
// reads them there (told so above the list, the rates' grid not editable, a rate or a line he
// starts refused with the notice) and over his own login changes, adds and deletes none; a
// holder of the important data's right keeps them.
TEST_F(Kamate, AnInterestClerkOnlyReadsTheStatutoryRates) {
    const QString ime = "kamate_stope_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection korisnik;
    korisnikKamata(korisnik, ime);
    for (const char* pravo : {"Pregled", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Kamate"), QString::fromLatin1(pravo));
    const QStringList tablice = {"KamateStopeZaglavlja", "KamateStopeStavke", "KamateTipoviStopa",
                                 "KamateMetode"};
    const auto stanje = [&tablice] {
        QStringList s;
        for (const QString& t : tablice)
            s << testsupport::connOwner()
                     .ExecuteScalar("SELECT count(*) || ':' || md5(coalesce(string_agg(x::text, ',' ORDER BY "
                                    "x.ID), '')) FROM " +
                                    t + " x")
                     .toString();
        return s.join(' ').toStdString();
    };
    const std::string prije = stanje();
    const QString obavijest = QString::fromUtf8(
        "Ove podatke mijenja administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih "
        "podataka: ovdje ih možete samo pregledati.");
    {
        testsupport::postaviNeutralneKuke();
        const VratiKuke vrati;
        framework::shellHooks().connMain = &korisnik;
        testsupport::ScriptedDialogs seam;
        ledger::kamate::registriraj(framework::FormRegistry::instance());
        std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(
            "TfrmKamateStope", nullptr, framework::FormArgs{.Modul = "Kamate"}));
        auto* f = qobject_cast<masterdata::TfrmSifarnik*>(w.get());
        ASSERT_TRUE(f);
        f->show();
        ASSERT_TRUE(f->lblSamoPregled);
        EXPECT_TRUE(f->lblSamoPregled->isVisible());
        EXPECT_EQ(f->lblSamoPregled->text(), obavijest);
        ASSERT_TRUE(f->grdStavke);
        EXPECT_FALSE(f->grdStavke->Editing());
        ASSERT_TRUE(f->qMain->Locate("Naziv", QString::fromUtf8(kPoduzetnici), {}));
        ASSERT_FALSE(f->qStavke->IsEmpty());
        for (const auto& pokusaj : {std::function<void()>([&] { f->qMain->Edit(); }),
                                    std::function<void()>([&] { f->qMain->Insert(); }),
                                    std::function<void()>([&] { f->qStavke->Edit(); }),
                                    std::function<void()>([&] { f->qStavke->Insert(); }),
                                    std::function<void()>([&] { f->qStavke->Delete(); })}) {
            seam.answer(QMessageBox::Ok, obavijest);
            framework::Guard(pokusaj);
            EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
            EXPECT_EQ(f->qStavke->State(), ado::dsBrowse);
        }
        EXPECT_EQ(seam.pendingAnswers(), 0);
    }
    testsupport::provjeriOdbijenePromjene(
        korisnik,
        {
            "UPDATE KamateStopeStavke SET Stopa = 0",
            ("INSERT INTO KamateStopeStavke (ZaglavljeID, OdDatuma, Stopa) SELECT ID, '2023-07-01', 0 FROM "
             "KamateStopeZaglavlja"),
            "DELETE FROM KamateStopeZaglavlja",
            "UPDATE KamateTipoviStopa SET Naziv = Naziv || ' '",
            "DELETE FROM KamateMetode",
        },
        {"KamateStopeZaglavlja", "KamateStopeStavke", "KamateTipoviStopa", "KamateMetode"});

    const QString cuvar = "kamate_vazni_" + QString::number(QCoreApplication::applicationPid());
    auto vazni = testsupport::vezaNovogKorisnika(cuvar, "Kamate-2");
    testsupport::dajOpcePravoKorisniku(cuvar, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    vazni->Execute("UPDATE KamateStopeStavke SET Napomena = coalesce(Napomena, '') || '.'");
    EXPECT_NE(stanje(), prije);
    vazni->Execute("UPDATE KamateStopeStavke SET Napomena = NULLIF(left(Napomena, -1), '')");
    EXPECT_EQ(stanje(), prije);
}

// A program user whose rights on the interest lack adding or viewing is refused by the
// program's own rights check (over his rows of PravaModuli): no calculation is started without
// adding, and a saved one is not printed without viewing.
TEST_F(Kamate, ACalculationWithoutItsRightsIsNeitherStartedNorPrinted) {
    const QString ime = "kamate_prava_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection korisnik;
    korisnikKamata(korisnik, ime);
    const QString ro = upravin("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Prava kamata d.o.o.')");
    const QString partner = upravin("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dužnik prava d.o.o.')");
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    framework::shellHooks().connMain = &korisnik;
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    std::vector<std::unique_ptr<QWidget>> prozori;
    framework::izvjestaj::reportEnvironment().openMdiForm = [&prozori](QWidget* w) {
        prozori.emplace_back(w);
    };
    const VratiKuke vrati;
    ledgertest::PravaModulaKorisnika prava(ime, "Tajna-85");
    const QString obracuna = "SELECT count(*) FROM KamateZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro);

    prava.postavi("Kamate", {"Pristup", "Pregled", "Izmjena"});
    ledger::kamate::TfrmKamateKnjizenje bez(nullptr, "Kamate");
    seam.clear();
    ASSERT_TRUE(noviObracun(bez));
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_NE(bez.qMain->State(), ado::dsInsert);

    prava.postavi("Kamate", {"Pristup", "Dodavanje", "Izmjena"});
    ledger::kamate::TfrmKamateKnjizenje f(nullptr, "Kamate");
    ASSERT_TRUE(noviObracun(f)) << seam.lastText().toStdString();
    ado::TADOQuery& z = *f.qMain;
    z.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
    z.FieldByName("PoslovniPartnerID").SetAsString(partner);
    z.FieldByName("StopaID").SetAsString(poduzetnici);
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(z.State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst(obracuna), "1");
    seam.clear();
    f.btnPregled->click();
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_TRUE(prozori.empty()) << "nothing printed";
}
