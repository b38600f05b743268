/*
 * Tests the printing of a registry against a test database, from the query to the report file on
 * disk. The suite creates two tables once; before each test the fixture points the report
 * environment at a temporary folder and opens a master query of partners with a dependent query of
 * contacts. The tests then print directly, through the two selection dialogs, or through the
 * shell's print hook, and compare the decoded report with stored pages or look for names in it.
 */
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/IspisPodataka.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportHooks.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace framework::izvjestaj;

namespace {

// Stored pages are kept with plain line feeds and widened to CRLF here, to match the report. A
// stored file that already had CRLF would come out as CR CR LF and not match. WELMO_SOURCE_DIR has
// to point at the source tree.
QString golden(const char* name) {
    QFile f(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/framework/izvjestaj/tests/golden/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll()).replace("\n", "\r\n");
}

// A registry window with its main query of partners and a detail query of contacts.
class RegistryPrintTest : public ::testing::Test {
protected:
    // Runs once for the suite. The rows cover different cases: a plain, a small negative and a
    // large amount; NULL, filled and empty notes; and two, no and one contacts for Alfa, Beta and
    // Gama.
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute("CREATE TABLE TestPartneri (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Naziv citext,"
                     " Iznos numeric(19,4), Aktivan kwbit, Broj integer, Napomena citext);"
                     "CREATE TABLE TestKontakti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), PartnerID "
                     "uuid, Ime "
                     "citext);"
                     "INSERT INTO TestPartneri (Naziv, Iznos, Aktivan, Broj, Napomena) VALUES"
                     " ('Alfa d.o.o.', 1234.5, 1, 7, NULL), ('Beta j.d.o.o.', -0.05, 0, 8, 'bez kontakta'),"
                     " ('Gama obrt', 1000000, 0, 9, '');"
                     "INSERT INTO TestKontakti (PartnerID, Ime) SELECT ID, unnest(ARRAY['Ivo', 'Ana']) FROM "
                     "TestPartneri"
                     " WHERE Naziv = 'Alfa d.o.o.';"
                     "INSERT INTO TestKontakti (PartnerID, Ime) SELECT ID, 'Željko' FROM TestPartneri WHERE "
                     "Naziv = "
                     "'Gama obrt'");
    }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("izvjestaji");
        ReportEnvironment& env = reportEnvironment();
        // Has to come before the assignments below, since it would overwrite them; env refers to
        // the shared environment, so the order counts.
        testsupport::postaviNeutralneKuke(); // also the report environment's values
        env.programFolder = dir.path() + "/";
        env.userName = "marko";
        // Takes over the viewer, so that it lives until the test ends and can be counted.
        env.openMdiForm = [this](QWidget* viewer) { viewers.emplace_back(viewer); };
        form.setWindowTitle("Matični podaci - Poslovni partneri");
        qMain.SetConnection(&testsupport::connMain());
        qMain.SQL.SetText(
            "SELECT ID, Naziv, Iznos, Aktivan, Broj, Napomena FROM TestPartneri ORDER BY Naziv");
        qMain.Open();
        qMain.FieldByName("ID").SetVisible(false);
        qKontakti.SetConnection(&testsupport::connMain());
        qKontakti.SQL.SetText(
            "SELECT ID, PartnerID, Ime FROM TestKontakti WHERE PartnerID = :ID ORDER BY Ime");
        // Ties :ID to the current row of qMain, so the contacts follow the partner; that is why
        // qMain selects ID although it is hidden.
        qKontakti.SetDataSource(&dsMain);
        qKontakti.Open();
        qKontakti.FieldByName("ID").SetVisible(false);
        qKontakti.FieldByName("PartnerID").SetVisible(false);
    }

    QString report() const {
        QFile f(reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return fromCp1250(f.readAll());
    }

    QTemporaryDir dir;
    QWidget form;
    ado::TADOQuery qMain{&form, "qMain"};
    ado::TDataSource dsMain{&qMain};
    ado::TADOQuery qKontakti{&form, "qKontakti"};
    std::vector<std::unique_ptr<QWidget>> viewers;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(RegistryPrintTest, AllRecordsAsTableWithDetailRows) {
    qMain.Locate("Naziv", "Alfa d.o.o.");
    // Contacts are sorted Ana, Ivo, so this puts the detail off its first row and gives the check
    // of its position below a meaning.
    qKontakti.Last(); // Ivo
    IspisiTrenutniIliSvePodatke(qMain, true, false);
    EXPECT_EQ(report().toStdString(), golden("registry_table.html").toStdString());
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers[0]->windowTitle(), "Matični podaci - Ispis - Poslovni partneri");
    // The registry and its detail stay where they were.
    EXPECT_EQ(qMain.FieldByName("Naziv").AsString(), "Alfa d.o.o.");
    EXPECT_EQ(qKontakti.FieldByName("Ime").AsString(), "Ivo");
}

TEST_F(RegistryPrintTest, CurrentRecordAsCard) {
    qMain.First();
    IspisiTrenutniIliSvePodatke(qMain, false, true);
    EXPECT_EQ(report().toStdString(), golden("registry_card.html").toStdString());
}

TEST_F(RegistryPrintTest, ChosenRecords) {
    TfrmIspis dialog(&form, qMain, "Naziv");
    dialog.rbOdabir->setChecked(true);
    dialog.rbTablica->setChecked(true);
    dialog.btnPotvrdiClick();
    TfrmIspisOdabir* odabir = dialog.frmIspisOdabir;
    ASSERT_NE(odabir, nullptr);
    EXPECT_FALSE(odabir->Kartice);

    // Confirming an empty list gives a message, and the dialog can still be used afterwards.
    odabir->btnPotvrdiClick();
    EXPECT_EQ(dialogs.lastText(), "Niste odabrali niti jedan podatak za ispis.");
    for (const char* naziv : {"Alfa d.o.o.", "Beta j.d.o.o.", "Alfa d.o.o.", "Gama obrt"}) {
        qMain.Locate("Naziv", naziv);
        odabir->btnDodajClick();
    }
    ASSERT_EQ(odabir->lbOdabrani->count(), 3); // the same record twice is kept once
    // The list is now Alfa, Beta, Gama, so row 1 is Beta, and Gama moves up to row 1 once it is
    // removed.
    odabir->lbOdabrani->setCurrentRow(1);
    odabir->btnMakniClick();
    EXPECT_EQ(odabir->lbOdabrani->item(1)->text(), "Gama obrt");
    odabir->btnPotvrdiClick();
    const QString printed = report();
    EXPECT_TRUE(printed.contains("Alfa d.o.o."));
    EXPECT_TRUE(printed.contains("Gama obrt"));
    EXPECT_FALSE(printed.contains("Beta j.d.o.o."));
    // The last Locate put the registry on Gama, and printing must leave it there.
    EXPECT_EQ(qMain.FieldByName("Naziv").AsString(), "Gama obrt");
}

TEST_F(RegistryPrintTest, PrintButtonOfRegistriesOpensTheDialog) {
    installReportHooks();
    dialogs.onDialog([](QDialog& dialog) {
        auto& ispis = dynamic_cast<TfrmIspis&>(dialog);
        EXPECT_TRUE(ispis.rbTrenutni->isChecked()); // the defaults: the current record as a card
        EXPECT_TRUE(ispis.rbKartice->isChecked());
        ispis.rbSvi->setChecked(true);
        ispis.rbTablica->setChecked(true);
        ispis.btnPotvrdiClick();
        return ispis.result();
    });
    framework::shellHooks().PrikaziIspis(&form, &qMain);
    EXPECT_EQ(report().toStdString(), golden("registry_table.html").toStdString());
    // The hooks are global, so the installed ones must not reach later tests.
    testsupport::postaviNeutralneKuke();
}

} // namespace
