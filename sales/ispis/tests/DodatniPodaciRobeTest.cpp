// The vehicle and chemical dialogs of a goods item: one row per item, written only on confirm.
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/TfrmFakturiranjeRobaUslugeDodatno.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QMessageBox>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

// Gives each test one fresh goods item and empty extra-data tables, on the connection shared by
// the suite.
class DodatniPodaciRobe : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString roba;

    void SetUp() override {
        // Both tables are emptied because redova counts a whole table, not the rows of one item;
        // leftovers would spoil the expected 0 and 1.
        conn.Execute("DELETE FROM FakturiranjeRobaVozila; DELETE FROM FakturiranjeRobaKemikalije");
        roba = conn.ExecuteScalar(
                       "INSERT INTO FakturiranjeRoba (Naziv, Vozilo) VALUES ('Kamion', 1) RETURNING ID")
                   .toString();
    }
    int redova(const char* tablica) {
        return conn.ExecuteScalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tablica)))
            .toInt();
    }
};

TEST_F(DodatniPodaciRobe, VehicleRowIsWrittenOnConfirmAndEditedAfterwards) {
    {
        TfrmFakturiranjeRobaUslugeVozila d(nullptr, conn, roba);
        d.RunCreate();
        d.FormShow();
        d.btnZatvoriClick(); // cancelled: nothing stored
    }
    EXPECT_EQ(redova("FakturiranjeRobaVozila"), 0);
    // The first pass finds no row and inserts MAN with 3 axles; the second finds that row and
    // changes it to Iveco. A second insert would show up as a count of 2.
    for (const char* marka : {"MAN", "Iveco"}) {
        TfrmFakturiranjeRobaUslugeVozila d(nullptr, conn, roba);
        d.RunCreate();
        d.FormShow();
        d.qVozila->FieldByName("Marka").SetValue(QString::fromLatin1(marka));
        d.qVozila->FieldByName("BrojOsovina").SetValue(3);
        d.btnPrikaziClick();
    }
    EXPECT_EQ(redova("FakturiranjeRobaVozila"), 1); // the second opening edited the row
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT Marka || ' ' || BrojOsovina FROM FakturiranjeRobaVozila WHERE RobaID = '" +
                           roba + "'")
            .toString(),
        "Iveco 3");

    testsupport::ScriptedDialogs dijalozi;
    TfrmFakturiranjeRobaUslugeVozila d(nullptr, conn, roba);
    d.RunCreate();
    d.FormShow();
    dijalozi.answer(QMessageBox::No, "vozilu");
    d.btnObrisiClick();
    EXPECT_EQ(redova("FakturiranjeRobaVozila"), 1); // "No": the dialog stays
    // After the "No" the row is still in edit state, so this goes through the branch that cancels
    // the edit and then deletes the stored row.
    dijalozi.answer(QMessageBox::Yes, "Želite obrisati sve podatke o vozilu?");
    d.btnObrisiClick();
    EXPECT_EQ(redova("FakturiranjeRobaVozila"), 0);
}

// The row with "Klor" is still in insert state when deleted, so the dialog only cancels it and no
// DELETE is needed.
TEST_F(DodatniPodaciRobe, DeletingANewChemicalRowStoresNothing) {
    testsupport::ScriptedDialogs dijalozi;
    TfrmFakturiranjeRobaUslugeKemikalije d(nullptr, conn, roba);
    d.RunCreate();
    d.FormShow();
    d.qKemikalije->FieldByName("NazivKemikalije").SetValue("Klor");
    dijalozi.answer(QMessageBox::Yes, "Želite obrisati sve podatke?");
    d.btnObrisiClick();
    EXPECT_EQ(redova("FakturiranjeRobaKemikalije"), 0);

    // The same item opened again starts with a new row, and confirming stores it: the earlier
    // deletion leaves nothing behind that blocks a later entry.
    TfrmFakturiranjeRobaUslugeKemikalije k(nullptr, conn, roba);
    k.RunCreate();
    k.FormShow();
    k.qKemikalije->FieldByName("SastavOpasneKemikalije").SetValue("NaOCl 5 %");
    k.btnPrikaziClick();
    EXPECT_EQ(conn.ExecuteScalar("SELECT SastavOpasneKemikalije FROM FakturiranjeRobaKemikalije").toString(),
              "NaOCl 5 %");
}

} // namespace
