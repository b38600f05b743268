// The dialogs the document forms open over themselves, offscreen on the test database: quick
// add of goods, the item date and shelf life, and the header filter.
#include "documents/TfrmFakturiranjeKnjizenjeDodatnoStavke.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeDodaj.h"
#include "sales/cjenik/TfrmFakturiranjeFiltriraj.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace sales::cjenik;
using namespace documents;
using namespace masterdata;

namespace {

// The statement passed in must be a bare INSERT, because RETURNING ID is appended to it and the
// single value that comes back is the new key. The key is given in braces and upper case: it is
// quoted back into later statements in that form, and the filter test compares it letter for
// letter inside the filter text.
QString idDijaloziDokumenta(const QString& sql) {
    return "{" + db().ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
}

// Both the entity and the VAT rate are created before a dialog is constructed, since the dialogs
// run against the hooks and rows set here. A test queues its message box answers first and acts
// afterwards.
class Dijalozi : public ::testing::Test {
protected:
    // ro is read by the service hook for as long as the fixture lives; pdv is the rate given to
    // the goods that a quick add may copy from.
    QString ro, pdv;
    // Holds the answers for the message boxes a test expects, each with its exact text.
    testsupport::ScriptedDialogs seam;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &db();
        // Empty tables make the results exact: the proposed code, the count of goods and the list
        // of header numbers all depend on no earlier rows being there.
        db().Execute("DELETE FROM FakturiranjeRoba; DELETE FROM FakturiranjeZaglavlja");
        // The entity is the administrator's; the output VAT rate of 25 % the installation's.
        ro = salestest::uViticama(
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina')"));
        pdv = salestest::uViticama(salestest::pdv("PDV25"));
        // The lambda captures the fixture, so it must not be called once the test object is gone.
        // It knows the key "ID" and gives an empty string for anything else.
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
    }
    void TearDown() override {
        // An answer left in the queue means that an expected message never came up. EXPECT is used
        // so that the hooks are still put back when this check fails.
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
};

} // namespace

TEST_F(Dijalozi, QuickAddTakesTheLastItemsDataAndChecksOnTheButtonOnly) {
    // The two rows differ in insert time and content, so the values in the new record show which
    // one was copied: the February row has the name 'Zadnje dodano' and a VAT rate, the January
    // row has none.
    db().Execute(
        "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, Masa, PorezNaDodanuVrijednostID, InsertTime) VALUES "
        "('1', 'Starije', 1, NULL, '2026-01-01'), ('2', 'Zadnje dodano', 0.5, '" +
        pdv + "', '2026-02-01')");
    TfrmFakturiranjeRobaUslugeDodaj d(nullptr);
    d.RunCreate();
    d.show();
    ado::TADOQuery& q = *d.qMain;
    EXPECT_EQ(q.State(), ado::dsInsert);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Zadnje dodano");
    EXPECT_EQ(q.FieldByName("PorezNaDodanuVrijednostID").AsString(), pdv);
    // The code is not copied but moves on: after '1' and '2' the new item is offered '3'.
    EXPECT_EQ(q.FieldByName("Oznaka").AsString(), "3");
    // The button path refuses a missing VAT rate; F12 saves without that check.
    framework::Guard([&] {
        // Clearing the copied rate creates the one condition the button refuses; the new name lets
        // the saved row be told from the copied one.
        q.FieldByName("PorezNaDodanuVrijednostID").Clear();
        q.FieldByName("Naziv").SetAsString("Novo");
    });
    seam.answer(QMessageBox::Ok, QString::fromUtf8("Morate odabrati stopu PDV-a."));
    d.btnPotvrdiBezZatvaranja->click();
    // The refusal leaves the record unposted and still in insert, so the F12 step below works on
    // the same entry.
    EXPECT_EQ(q.State(), ado::dsInsert);
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeRoba").toInt(), 2);
    int f12 = Qt::Key_F12;
    framework::Guard([&] { d.FormKeyUp(f12, Qt::NoModifier); });
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.robaOznaka, "3");
    // Usluga and StatusAktivnosti are not set by the test, so their zeros come from the save. A
    // NULL in any of the three columns would turn the whole concatenation into NULL and fail the
    // comparison.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT Naziv || ':' || Usluga || ':' || StatusAktivnosti FROM FakturiranjeRoba "
                           "WHERE ID = '" +
                           d.robaID + "'")
            .toString(),
        "Novo:0:0");
}

TEST_F(Dijalozi, QuickAddFromAnEInvoiceLineAndTheDuplicateCode) {
    // The existing item serves two ends: its barcode collides with the incoming one, and its VAT
    // rate would show up in the new record if the last item were still copied.
    db().Execute(
        "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, BarCode, PorezNaDodanuVrijednostID, InsertTime) VALUES "
        "('7', 'Postoji', '3850', '" +
        pdv + "', '2026-02-01')");
    TfrmFakturiranjeRobaUslugeDodaj d(nullptr);
    // The flag and the FInic values have to be in place before RunCreate, which fills the new
    // record from them. The spaces around both texts are there to show that they are trimmed.
    d.FInicInicijalizacijaPodatakaIzDrugeForme = true;
    d.FInicBarCode = " 3850 ";
    d.FInicNazivArtikla = " Sok od jabuke ";
    d.RunCreate();
    d.show();
    ado::TADOQuery& q = *d.qMain;
    EXPECT_EQ(q.FieldByName("BarCode").AsString(), "3850");
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Sok od jabuke");
    EXPECT_TRUE(q.FieldByName("PorezNaDodanuVrijednostID").IsNull()); // nothing from the last item
    // One row with code '7' gives '8', so the proposal follows the existing code and not the
    // number of rows, which would give '2'.
    EXPECT_EQ(q.FieldByName("Oznaka").AsString(), "8");
    // F12 stops at the first duplicate it reports.
    seam.answer(QMessageBox::Ok, QString::fromUtf8("Već postoji roba/usluga s tim barkodom."));
    int f12 = Qt::Key_F12;
    framework::Guard([&] { d.FormKeyUp(f12, Qt::NoModifier); });
    EXPECT_EQ(q.State(), ado::dsInsert);
    // Nothing was posted, so no key is handed to the caller.
    EXPECT_TRUE(d.robaID.isEmpty());
}

TEST_F(Dijalozi, ItemDateAndShelfLife) {
    const QString roba =
        idDijaloziDokumenta("INSERT INTO FakturiranjeRoba (Naziv, ProizvodnjaRokUpotrebe) VALUES ('Mlijeko', "
                            "'7 dana')");
    const QString z = idDijaloziDokumenta("INSERT INTO FakturiranjeZaglavlja (Broj) VALUES (1)");
    // The first item has neither note nor date and gets the proposals; the second, below, has both
    // and must keep them.
    const QString bez =
        idDijaloziDokumenta("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID) VALUES ('" + z +
                            "', 1, '" + roba + "')");
    const QString sa = idDijaloziDokumenta(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, Napomena, DatumUsluge) "
        "VALUES ('" +
        z + "', 2, '" + roba + "', 'do isteka', '2026-01-15')");
    // Reads the row from the database, not from the dialog's dataset, so it shows what was really
    // saved. A dash stands for NULL; without coalesce one NULL would blank the whole result.
    const auto procitaj = [](const QString& s) {
        return db()
            .ExecuteScalar(
                "SELECT coalesce(Napomena, '-') || ':' || coalesce(to_char(DatumUsluge, 'YYYY-MM-DD'), '-') "
                "FROM FakturiranjeStavke WHERE ID = '" +
                s + "'")
            .toString();
    };
    {
        // Proposed from the goods and today; "Zatvori" discards both.
        TfrmFakturiranjeKnjizenjeDodatnoStavke d(nullptr, db(), bez);
        d.RunCreate();
        // The day is passed in, which keeps the expected date independent of the clock. The shelf
        // life is proposed as the note and is not added to the date: '7 dana' with 2 March still
        // gives 2 March.
        d.Pripremi(QDate(2026, 3, 2));
        EXPECT_EQ(d.dbmNapomena->toPlainText(), "7 dana");
        EXPECT_EQ(d.qUnos->FieldByName("DatumUsluge").AsDate(), QDate(2026, 3, 2));
        d.btnZatvori->click();
        EXPECT_EQ(procitaj(bez), "-:-");
    }
    {
        // The same item again: the first dialog saved nothing, so the same proposals appear, and
        // this time they are confirmed.
        TfrmFakturiranjeKnjizenjeDodatnoStavke d(nullptr, db(), bez);
        d.RunCreate();
        d.Pripremi(QDate(2026, 3, 2));
        d.btnPotvrdi->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(procitaj(bez), "7 dana:2026-03-02");
    }
    {
        // A stored note keeps its date; a save the database refuses shows nothing.
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE FUNCTION test_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'odbijeno'; END $$; CREATE TRIGGER test_odbij BEFORE UPDATE ON "
            "FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION test_odbij()");
        TfrmFakturiranjeKnjizenjeDodatnoStavke d(nullptr, db(), sa);
        d.RunCreate();
        d.Pripremi(QDate(2026, 3, 2));
        // The day passed in is 2 March, yet the stored 15 January stands.
        EXPECT_EQ(d.qUnos->FieldByName("DatumUsluge").AsDate(), QDate(2026, 1, 15));
        d.dbmNapomena->setPlainText("novo");
        // The trigger raises on the update, so the failure comes from the database during the
        // save. The dataset must stay in an edit mode, which keeps the typed note until the user
        // closes the dialog.
        d.btnPotvrdi->click();
        EXPECT_TRUE(seam.shown().isEmpty());
        EXPECT_TRUE(ado::InEditModes(d.qUnos->State()));
        d.btnZatvori->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // The trigger goes first, as PostgreSQL will not drop a function that a trigger still
        // uses. While it exists, each row updated in FakturiranjeStavke raises.
        testsupport::vlasnikVeze(db()).Execute(
            "DROP TRIGGER test_odbij ON FakturiranjeStavke; DROP FUNCTION test_odbij()");
        EXPECT_EQ(procitaj(sa), "do isteka:2026-01-15");
    }
    // The opener refuses while the item is being edited.
    ado::TADOQuery stavke;
    stavke.SetConnection(&db());
    stavke.SQL.SetText("SELECT ID, Napomena FROM FakturiranjeStavke WHERE ID = '" + sa + "'");
    stavke.Open();
    // Edit mode on the caller's dataset is the state the opener has to refuse, with a message and
    // a false result.
    stavke.Edit();
    seam.answer(QMessageBox::Ok, QString::fromUtf8("Prvo spremite izmjene za tekuću stavku."));
    EXPECT_FALSE(UnosDatumaIRokaUpotrebe(nullptr, stavke));
    stavke.Cancel();
}

TEST_F(Dijalozi, TheFilterGoesOnTheOwnersHeaderList) {
    const QString partner = idDijaloziDokumenta("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac')");
    // Just the first header has the partner, so the list reads 1 with the filter on and 1, 2
    // without it.
    db().Execute("INSERT INTO FakturiranjeZaglavlja (Broj, PoslovniPartnerID) VALUES (1, '" + partner +
                 "'), (2, NULL)");
    framework::TfrmInheritZaglavljaStavke vlasnik(nullptr, "Prodaja");
    // PoslovniPartnerID must be among the columns because the filter refers to it by name; the
    // sort order makes the collected numbers comparable as a list.
    vlasnik.qZaglavlja->SQL.SetText(
        "SELECT ID, Broj, PoslovniPartnerID, Datum FROM FakturiranjeZaglavlja ORDER BY Broj");
    vlasnik.qZaglavlja->Open();
    // Walks the dataset from the start, so it sees the rows the current filter lets through. The
    // cursor ends past the last row.
    const auto brojevi = [&] {
        QList<int> l;
        for (vlasnik.qZaglavlja->First(); !vlasnik.qZaglavlja->Eof(); vlasnik.qZaglavlja->Next())
            l << vlasnik.qZaglavlja->FieldByName("Broj").AsInteger();
        return l;
    };
    {
        TfrmFakturiranjeFiltriraj d(&vlasnik);
        // Set before RunCreate in all three blocks. The filter expected below then consists of the
        // partner condition alone, with no dates in it.
        d.neInicirajDatume = true;
        d.RunCreate();
        d.show();
        // ASSERT stops the test here, since the next steps rely on an open lookup; the last
        // message shown is printed as the likely reason.
        ASSERT_TRUE(d.lePoslovniPartner->LookupDataSet->Active()) << seam.lastText().toStdString();
        d.lePoslovniPartner->setText("Kupac");
        // Typing the name and placing the lookup on the partner's row together stand in for a
        // choice from the list.
        ASSERT_TRUE(d.lePoslovniPartner->LookupDataSet->Locate("ID", partner));
        d.btnPotvrdi->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(vlasnik.qZaglavlja->Filter(), "PoslovniPartnerID = '" + partner + "'");
        EXPECT_EQ(brojevi(), QList<int>{1});
    }
    {
        // A contact whose partner was cleared: nothing changes.
        TfrmFakturiranjeFiltriraj d(&vlasnik);
        d.neInicirajDatume = true;
        d.RunCreate();
        d.show();
        // A contact text with no partner beside it. The filter set by the first dialog is still on
        // the owner, so an unchanged list means 1 and not 1, 2.
        d.lePPKontaktiOrganizacijskaJedinica->setText("Skladište");
        d.btnPotvrdi->click();
        EXPECT_EQ(brojevi(), QList<int>{1});
    }
    {
        // Nothing filled: the filter goes and the dialog answers Cancel.
        TfrmFakturiranjeFiltriraj d(&vlasnik);
        d.neInicirajDatume = true;
        d.RunCreate();
        d.show();
        d.btnPotvrdi->click();
        // The confirm button was clicked, but the caller gets Rejected when no condition was
        // entered.
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // The extra parentheses keep the comma in the list from splitting the macro's arguments.
        EXPECT_EQ(brojevi(), (QList<int>{1, 2}));
    }
}
