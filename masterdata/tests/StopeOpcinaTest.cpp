// The tax administration's yearly table of the municipalities' income-tax rates imported into the
// municipalities' register as the payroll clerk (the program user with payroll's rights) does it: a workbook
// made the way the published one is (a title, a heading row, a row per municipality), on a database holding
// the shipped initial data. Rows matched by their code or, without one, by name are written with the monthly
// limits of the shipped salary tax row (5.000,00 and 1.000.000,00 from 2025); a rate that is no
// number, an unknown municipality and a lower rate above the higher are refused with their rows.
#include "masterdata/StopeOpcina.h"
#include "framework/EAbort.h"
#include "framework/ShellHooks.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <vector>
#include <xlsxwriter.h>

namespace {

ado::TADOConnection& korisnik() {
    static bool pripremljen = false;
    if (!pripremljen) {
        pripremljen = true;
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        if (vlasnik.ExecuteScalar("SELECT count(*) FROM PlacaPorezi").toInt() == 0) {
            testsupport::ScriptedDialogs tiho;
            const testsupport::BezZadanihPrava zadanaPrava;
            tiho.allowUnscriptedNotices(true);
            shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                        "/shell/constantvalues.ini");
        }
        // The payroll clerk imports the rates: he reads the salary tax row's limits.
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena"})
            testsupport::dajPravoModula(QStringLiteral("Plaće"), QString::fromLatin1(o));
    }
    return testsupport::connMain();
}

QString skalar(const QString& sql) {
    return korisnik().ExecuteScalar(sql).toString();
}

// The rows of a municipality from the date as text: "lower higher limit1 limit2".
QString stope(const char* opcina, const char* od) {
    return skalar(
        QStringLiteral("SELECT string_agg(concat_ws(' ', P.PrvaPoreznaStopa::numeric(9, 2), "
                       "P.DrugaPoreznaStopa::numeric(9, 2), P.PrvaPoreznaGranica::numeric(19, 2), "
                       "P.DrugaPoreznaGranica::numeric(19, 2)), '|') FROM OpcinePrirez P JOIN Opcine O "
                       "ON O.ID = P.OpcinaID WHERE O.Naziv = '%1' AND P.VaziOdDatuma = '%2'")
            .arg(QString::fromUtf8(opcina), QString::fromLatin1(od)));
}

// A workbook as the tax administration publishes it: a title row, the heading, the rows; a rate
// as a number or as text, as the cells hold them.
struct Celija {
    const char* tekst;
    double broj;
};
QString knjiga(const QTemporaryDir& mapa, const std::vector<std::array<Celija, 4>>& redovi) {
    const QString put = mapa.filePath("stope.xlsx");
    lxw_workbook* wb = workbook_new(put.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Stope");
    worksheet_write_string(ws, 0, 0, "Stope poreza na dohodak po općinama i gradovima", nullptr);
    const char* const naslovi[] = {"Naziv općine / grada", "Šifra općine / grada", "Niža stopa (%)",
                                   "Viša stopa (%)"};
    for (int c = 0; c < 4; ++c)
        worksheet_write_string(ws, 2, lxw_col_t(c), naslovi[c], nullptr);
    lxw_row_t red = 3;
    for (const auto& r : redovi) {
        for (int c = 0; c < 4; ++c)
            if (r[size_t(c)].tekst)
                worksheet_write_string(ws, red, lxw_col_t(c), r[size_t(c)].tekst, nullptr);
            else
                worksheet_write_number(ws, red, lxw_col_t(c), r[size_t(c)].broj, nullptr);
        ++red;
    }
    EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
    return put;
}

} // namespace

TEST(StopeOpcina, TheYearlyTableIsImportedInOneTransactionWithItsRefusedRowsReported) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QString put = knjiga(mapa, {{{{"Rijeka", 0}, {"03735", 0}, {nullptr, 21}, {nullptr, 31}}},
                                      // No code: found by its name; a rate written with a decimal comma.
                                      {{{"Zadar", 0}, {"", 0}, {"21,5", 0}, {nullptr, 31.5}}},
                                      {{{"Bjelovar", 0}, {"00248", 0}, {"dvadeset", 0}, {nullptr, 30}}},
                                      {{{"Nepostojeći Grad", 0}, {"99999", 0}, {nullptr, 20}, {nullptr, 30}}},
                                      {{{"Čakovec", 0}, {"", 0}, {nullptr, 30}, {nullptr, 20}}}});
    const QDate od(2027, 1, 1);
    const masterdata::UvozStopa u = masterdata::UveziStopeOpcina(korisnik(), put, od);
    EXPECT_EQ(u.greska, "");
    EXPECT_EQ(u.preuzeto, 2);
    EXPECT_EQ(u.Izvjestaj(od),
              "Stope poreza na dohodak od 01.01.2027. upisane su za općine i gradove: 2.\r\n\r\n"
              "Odbijeni redovi tablice: 3\r\n"
              "- red 6 (Bjelovar): niža stopa nije broj (\"dvadeset\")\r\n"
              "- red 7 (Nepostojeći Grad): nema te općine ni grada u matičnim podacima\r\n"
              "- red 8 (Čakovec): niža stopa mora biti veća od 0 i manja od više, a viša manja od 100 %");
    EXPECT_EQ(stope("Rijeka", "2027-01-01"), "21.00 31.00 5000.00 1000000.00");
    EXPECT_EQ(stope("Zadar", "2027-01-01"), "21.50 31.50 5000.00 1000000.00");
    EXPECT_EQ(stope("Bjelovar", "2027-01-01"), "");
    EXPECT_EQ(stope("Čakovec", "2027-01-01"), "");
    // Rijeka's shipped rows of 2025 and 2026 stay as they were.
    EXPECT_EQ(stope("Rijeka", "2026-01-01"), "20.00 25.00 5000.00 1000000.00");
    EXPECT_EQ(stope("Rijeka", "2025-01-01"), "22.00 32.00 5000.00 1000000.00");

    // The same table imported again replaces the rows of the date, it adds none.
    EXPECT_EQ(masterdata::UveziStopeOpcina(korisnik(), put, od).preuzeto, 2);
    EXPECT_EQ(stope("Rijeka", "2027-01-01"), "21.00 31.00 5000.00 1000000.00");

    // A date that is not the first of a month, and a file that is no workbook, write nothing.
    EXPECT_EQ(masterdata::UveziStopeOpcina(korisnik(), put, QDate(2027, 1, 15)).greska,
              "Datum primjene stopa mora biti prvi dan u mjesecu.");
    QFile tekst(mapa.filePath("stope.txt"));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.write("Rijeka;03735;21;31\n");
    tekst.close();
    const masterdata::UvozStopa los =
        masterdata::UveziStopeOpcina(korisnik(), tekst.fileName(), QDate(2028, 1, 1));
    EXPECT_TRUE(los.Izvjestaj(QDate(2028, 1, 1))
                    .startsWith("Stope nisu uvezene.\r\n\r\nTablicu nije moguće otvoriti"))
        << los.greska.toStdString();
    EXPECT_EQ(
        skalar("SELECT count(*) FROM OpcinePrirez WHERE VaziOdDatuma BETWEEN '2027-01-02' AND '2028-12-31'"),
        "0");
}

// A workbook without the heading row of the rates is refused whole.
TEST(StopeOpcina, AWorkbookWithoutTheRatesHeadingIsRefused) {
    QTemporaryDir mapa;
    const QString put = mapa.filePath("krivo.xlsx");
    lxw_workbook* wb = workbook_new(put.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 0, 0, "Općina", nullptr);
    worksheet_write_string(ws, 0, 1, "Stopa", nullptr);
    worksheet_write_string(ws, 1, 0, "Rijeka", nullptr);
    worksheet_write_number(ws, 1, 1, 20, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    const masterdata::UvozStopa u = masterdata::UveziStopeOpcina(korisnik(), put, QDate(2029, 1, 1));
    EXPECT_EQ(u.greska,
              "U tablici nije pronađen red s nazivima stupaca: općina ili grad, šifra, niža stopa i "
              "viša stopa.");
    EXPECT_EQ(u.preuzeto, 0);
    EXPECT_EQ(skalar("SELECT count(*) FROM OpcinePrirez WHERE VaziOdDatuma = '2029-01-01'"), "0");
}

// The register's routine writes one municipality's rates from a date with the shipped limits;
// rates that are no rates are refused.
TEST(StopeOpcina, TheRegistersRoutineWritesOneMunicipalitysRates) {
    const QString split = skalar("SELECT ID::text FROM Opcine WHERE Naziv = 'Split'");
    ASSERT_FALSE(split.isEmpty());
    EXPECT_EQ(masterdata::SpremiStopeOpcine(korisnik(), split, QDate(2030, 1, 1), 21, 31), "");
    EXPECT_EQ(stope("Split", "2030-01-01"), "21.00 31.00 5000.00 1000000.00");
    EXPECT_EQ(masterdata::SpremiStopeOpcine(korisnik(), split, QDate(2030, 1, 1), 32, 31),
              "Niža stopa mora biti veća od 0 i manja od više, a viša manja od 100 %.");
    EXPECT_EQ(masterdata::SpremiStopeOpcine(korisnik(), split, QDate(2030, 1, 1), 20, 30), "");
    EXPECT_EQ(stope("Split", "2030-01-01"), "20.00 30.00 5000.00 1000000.00");
}

// A rates row typed into the register is held to the same rule: both rates, the lower below the
// higher; the row is not saved until they are. Its monthly limits, left empty, are those of the
// salary tax row of its date (without them the whole income would be taxed at the higher rate).
TEST(StopeOpcina, ARowTypedIntoTheRegisterIsHeldToTheRatesRule) {
    korisnik();
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    masterdata::TfrmSifarnik f(nullptr, QString(), *masterdata::NadjiSifarnik("TfrmMaticniOpcine"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Split"));
    ASSERT_TRUE(f.qStavke);
    const struct {
        QVariant niza, visa, granica;
        const char* poruka;
    } slucajevi[] = {
        {32.0, 31.0, 5000, "Niža stopa mora biti veća od 0 i manja od više, a viša manja od 100 %."},
        {0.0, 30.0, 5000, "Niža stopa mora biti veća od 0 i manja od više, a viša manja od 100 %."},
        {20.0, QVariant(), 5000, "Upišite i prvu (nižu) i drugu (višu) poreznu stopu općine."},
        {21.0, 31.0, QVariant(), ""},
    };
    for (const auto& c : slucajevi) {
        seam.clear();
        if (f.qStavke->State() == ado::dsBrowse)
            f.qStavke->Append();
        f.qStavke->FieldByName("VaziOdDatuma").SetValue(QDateTime(QDate(2033, 1, 1), QTime()));
        f.qStavke->FieldByName("PrirezPostotak").SetValue(0);
        f.qStavke->FieldByName("PrvaPoreznaStopa").SetValue(c.niza);
        f.qStavke->FieldByName("DrugaPoreznaStopa").SetValue(c.visa);
        f.qStavke->FieldByName("PrvaPoreznaGranica").SetValue(c.granica);
        f.qStavke->FieldByName("DrugaPoreznaGranica").SetValue(c.granica.isNull() ? QVariant() : 1000000);
        try {
            f.qStavke->Post();
        } catch (const framework::EAbort&) {
        }
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka)) << c.niza.toString().toStdString();
        EXPECT_EQ(f.qStavke->State() == ado::dsBrowse, *c.poruka == 0);
    }
    EXPECT_EQ(stope("Split", "2033-01-01"), "21.00 31.00 5000.00 1000000.00");
    testsupport::postaviNeutralneKuke();
}

// From the municipalities' register: "Uvoz stopa Porezne uprave..." beside its navigator; the
// chosen table asks the date the rates apply from, shows the import's report and the municipality's
// lines read again, the new year's first.
TEST(StopeOpcina, TheRegisterImportsTheTableFromTheDateAskedAndShowsTheReport) {
    korisnik();
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    QTemporaryDir mapa;
    const QString put = knjiga(mapa, {{{{"Rijeka", 0}, {"03735", 0}, {nullptr, 19}, {nullptr, 24}}}});
    masterdata::TfrmSifarnik f(nullptr, QString(), *masterdata::NadjiSifarnik("TfrmMaticniOpcine"));
    f.RunCreate();
    f.show();
    EXPECT_TRUE(f.findChild<QPushButton*>("btnUvozStopa"));
    ASSERT_TRUE(f.qMain->Locate("Naziv", "Rijeka"));
    ASSERT_TRUE(f.qStavke);
    const int prije = f.qStavke->RecordCount();
    seam.onShownDialog([](QDialog& d) {
        auto* datum = d.findChild<QLineEdit*>("edtOdDatuma");
        ASSERT_TRUE(datum);
        datum->setText("01.01.2031.");
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    masterdata::UvozStopaURegistru(f, put);
    EXPECT_EQ(seam.lastText(), "Stope poreza na dohodak od 01.01.2031. upisane su za općine i gradove: 1.");
    EXPECT_EQ(f.qStavke->RecordCount(), prije + 1);
    f.qStavke->First();
    EXPECT_EQ(f.qStavke->FieldByName("VaziOdDatuma").AsDateTime().date(), QDate(2031, 1, 1));
    EXPECT_DOUBLE_EQ(f.qStavke->FieldByName("PrvaPoreznaStopa").AsFloat(), 19.0);
    EXPECT_DOUBLE_EQ(f.qStavke->FieldByName("DrugaPoreznaStopa").AsFloat(), 24.0);
    testsupport::postaviNeutralneKuke();
}

// A user without payroll's "Pristup" cannot read the salary tax row's limits the rates are written
// with: the import and the register's routine tell him the right they need, write nothing, and the
// same table imported by the payroll clerk is written.
TEST(StopeOpcina, AUserWithoutPayrollsRightsIsToldTheImportNeedsThem) {
    korisnik();
    const QString login = "stope_" + QString::number(QCoreApplication::applicationPid());
    auto bezPlaca = testsupport::vezaNovogKorisnika(login, "Stope-Opcina-1");
    const QString poruka = QStringLiteral(
        "Stope općina upisuju se s granicama poreza na dohodak za plaću, koje smije čitati samo korisnik "
        "s pravom \"Pristup\" modula Plaće ili Drugi dohoci. Neka stope upiše korisnik s tim pravom ili "
        "neka vam administrator dodijeli to pravo.");
    QTemporaryDir mapa;
    const QString put = knjiga(mapa, {{{{"Rijeka", 0}, {"03735", 0}, {nullptr, 18}, {nullptr, 28}}}});
    const QDate od(2032, 1, 1);
    const masterdata::UvozStopa u = masterdata::UveziStopeOpcina(*bezPlaca, put, od);
    EXPECT_EQ(u.Izvjestaj(od), "Stope nisu uvezene.\r\n\r\n" + poruka);
    const QString split = skalar("SELECT ID::text FROM Opcine WHERE Naziv = 'Split'");
    EXPECT_EQ(masterdata::SpremiStopeOpcine(*bezPlaca, split, od, 21, 31), poruka);
    EXPECT_EQ(skalar("SELECT count(*) FROM OpcinePrirez WHERE VaziOdDatuma = '2032-01-01'"), "0");
    EXPECT_EQ(masterdata::UveziStopeOpcina(korisnik(), put, od).preuzeto, 1);
    EXPECT_EQ(stope("Rijeka", "2032-01-01"), "18.00 28.00 5000.00 1000000.00");
}
