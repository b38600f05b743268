// The parameter dialogs of an inbox or outbox download: the last import date or a date of
// the user's, the business-unit mark and the exception check it implies.

#include "einvoice/razmjena/IzborParametaraPretinca.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace einvoice;

namespace {

// Drives the inbox and outbox parameter dialogs through their controls and reads the choice from
// their public fields after confirmation. SetUp inserts a new entity for each test, and the dialog
// receives its ID with the connection. The first test leaves that entity without imports; the
// second adds a unit and earlier invoices before building the dialog, since its initial values
// come from them.
class IzborParametaraPretincaTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    QString ro;
    void SetUp() override {
        pravaKnjigovodjeERacuna();
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // The counter lives across tests in the process, so the names differ: Pretinac 1, then
        // Pretinac 2.
        static int n = 0;
        ro = testsupport::connOwner()
                 .ExecuteScalar(QStringLiteral("INSERT INTO RadneOrganizacije (Naziv, Naziv1) VALUES "
                                               "('Pretinac %1 d.o.o.', 'Pretinac') RETURNING ID")
                                    .arg(++n))
                 .toString();
    }
};

TEST_F(IzborParametaraPretincaTest, AFirstDownloadAsksForADateAndRefusesAnEmptyOne) {
    einvoice::razmjena::TfrmIzborParametaraERacunUlazniPretinac d(testsupport::connMain(), ro);
    // Shown without a modal loop, so the test itself can click and inspect the dialog while it is
    // open.
    d.show();
    EXPECT_EQ(d.windowTitle(), "Izbor parametara ulaznog pretinca");
    EXPECT_TRUE(d.rbOdDatuma->isChecked());
    EXPECT_FALSE(d.rbZadaniDatumi->isEnabled());
    // Queued before the click, because the message box opens during it; the zero pending answers
    // below prove that it appeared.
    dijalozi.answer(QMessageBox::Ok, "Datum je neispravan.");
    d.btnIzaberi->click();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    EXPECT_FALSE(d.FOdDatuma.isValid());
    EXPECT_EQ(d.result(), 0);

    // The refusal left the dialog usable, so the same one is completed with a date.
    d.meOdDatuma->SetDate(QDate(2026, 2, 15));
    d.btnIzaberi->click();
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_EQ(d.FOdDatuma, QDateTime(QDate(2026, 2, 15), QTime(0, 0)));
}

TEST_F(IzborParametaraPretincaTest, TheMarkDecidesTheExceptionCheckAndTheLastImportIsOffered) {
    // Oznaka and ERacunOznaka differ on purpose: the 002 expected in the edit shows which column
    // is offered.
    testsupport::connMain().Execute(
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
        "ERacunOznaka) VALUES ('" +
        ro + "', 'Skladište', 'PJ1', '002')");
    // Two imports, so that the later one, 9 March, must be the date offered.
    testsupport::connMain().Execute(
        "INSERT INTO FinancijskoIzlazniERacuni (RadnaOrganizacijaID, InsertTime) VALUES "
        "('" +
        ro + "', '2026-03-05 08:00'), ('" + ro + "', '2026-03-09 17:45')");
    einvoice::razmjena::TfrmIzborParametaraERacunIzlazniPretinac d(testsupport::connMain(), ro);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Izbor parametara izlaznog pretinca");
    EXPECT_TRUE(d.rbZadaniDatumi->isChecked());
    EXPECT_EQ(d.edtERacunOznaka->text(), "002");
    EXPECT_FALSE(d.cbProvjeriDodatnoIzuzetak->isChecked());
    // Starting from 002 with the check off, the first three marks each flip it: empty on, 002 off,
    // 001 on. The last shows that surrounding spaces do not count.
    const struct {
        const char* oznaka;
        bool provjera;
    } oznake[] = {{"", true}, {"002", false}, {"001", true}, {" 001 ", true}};
    for (const auto& o : oznake) {
        d.edtERacunOznaka->setText(o.oznaka);
        EXPECT_EQ(d.cbProvjeriDodatnoIzuzetak->isChecked(), o.provjera) << o.oznaka;
    }
    d.edtERacunOznaka->clear();
    // The button toggles the mark: an empty field becomes 001, and 001 becomes empty again.
    d.btnInitEracunOznaka->click();
    EXPECT_EQ(d.edtERacunOznaka->text(), "001");
    d.btnInitEracunOznaka->click();
    EXPECT_EQ(d.edtERacunOznaka->text(), "");

    d.edtERacunOznaka->setText(" 002 ");
    d.cbPrikazKorakaDohvataJSON->setChecked(true);
    d.btnIzaberi->click();
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_EQ(d.FOdDatuma.date(), QDate(2026, 3, 9));
    // The spaces typed around the mark are gone from the result.
    EXPECT_EQ(d.FOutERacunOznaka, "002");
    EXPECT_FALSE(d.FProvjeriDodatnoIzuzetak);
    EXPECT_TRUE(d.FPrikaziJson);
}

} // namespace
