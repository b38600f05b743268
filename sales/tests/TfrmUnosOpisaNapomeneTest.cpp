// The description and note dialog of a document header, offscreen on the test database.
#include "sales/dokumenti/TfrmUnosOpisaNapomene.h"

#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Reads one column of a row back from the database, so a check sees what was stored and not what a
// widget still holds. The names and the id become part of the statement text, so pass literals and
// ids that the database returned.
QString tekstPolja(const QString& kolona, const QString& tablica, const QString& id) {
    return db()
        .ExecuteScalar("SELECT " + kolona + " FROM " + tablica + " WHERE ID = '" + id + "'")
        .toString();
}

TEST(UnosOpisaNapomene, SavesOnConfirmAndDropsOnCancel) {
    testsupport::postaviNeutralneKuke();
    testsupport::ScriptedDialogs seam;
    const QString z =
        db().ExecuteScalar(
                "INSERT INTO FakturiranjeZaglavlja (Opis, Napomena) VALUES ('stari opis', NULL) RETURNING ID")
            .toString();
    {
        // The block destroys the dialog before the row is read back, so the checks after it rest
        // on the stored values alone.
        sales::dokumenti::TfrmUnosOpisaNapomene d(nullptr, db(), "FakturiranjeZaglavlja", z);
        d.show();
        EXPECT_EQ(d.dbmOpis->toPlainText(), "stari opis");
        EXPECT_TRUE(d.meValuta->isVisible()) << "sales headers show their dates";
        d.dbmOpis->setPlainText("novi opis");
        d.dbmNapomena->setPlainText("napomena\nu dva reda");
        d.btnPotvrdi->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(tekstPolja("Opis", "FakturiranjeZaglavlja", z), "novi opis");
    EXPECT_EQ(tekstPolja("Napomena", "FakturiranjeZaglavlja", z), "napomena\nu dva reda");
    {
        // Starts from the saved 'novi opis'; had cancelling written the edit, the read after the
        // block would give 'odbačeno'.
        sales::dokumenti::TfrmUnosOpisaNapomene d(nullptr, db(), "FakturiranjeZaglavlja", z);
        d.dbmOpis->setPlainText("odbačeno");
        d.btnOdustani->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(tekstPolja("Opis", "FakturiranjeZaglavlja", z), "novi opis");

    // A till receipt has no dates; an unknown table name is refused before any statement.
    const QString r =
        db().ExecuteScalar("INSERT INTO POSBlagajnaZaglavlja (Broj) VALUES (1) RETURNING ID").toString();
    testsupport::vlasnikVeze(db()).Execute(
        "ALTER TABLE POSBlagajnaZaglavlja ADD COLUMN IF NOT EXISTS Opis citext, "
        "ADD COLUMN IF NOT EXISTS Napomena citext");
    {
        sales::dokumenti::TfrmUnosOpisaNapomene d(nullptr, db(), "POSBlagajnaZaglavlja", r);
        // isVisible() is false for a child of a window that is not shown, so without show() the
        // check of meValuta would pass even for a dialog that displays dates.
        d.show();
        EXPECT_FALSE(d.meValuta->isVisible());
        d.dbmNapomena->setPlainText("blagajna");
        d.btnPotvrdi->click();
    }
    EXPECT_EQ(tekstPolja("Napomena", "POSBlagajnaZaglavlja", r), "blagajna");
    // The refusal has to come from the constructor, as no method is called on the object.
    EXPECT_THROW(sales::dokumenti::TfrmUnosOpisaNapomene(nullptr, db(), "X; DROP TABLE Y", r),
                 std::invalid_argument);
}

} // namespace
